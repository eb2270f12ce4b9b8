#pragma once
// A small 2D body on a UI element's anchoredPosition: pushes give it velocity, a damped spring pulls
// it to `target`, so the element settles there with a little bounce (timer bars sliding into their
// slot, item buttons popping in). Without a spring (useTarget false) it just slows down by `damping`.
// The target starts as the element's position when the body wakes.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class UiPushBody : public Behaviour<UiPushBody> {
public:
    float mass = 1.0f;
    float stiffness = 220.0f;  // spring per unit mass (1/s²)
    float damping = 20.0f;     // velocity damping per unit mass (1/s): a little below critical
    bool useTarget = true;
    bool useUnscaledTime = false;
    float settleDistance = 0.25f;  // canvas units; closer and slower than this is at rest

    glm::vec2 velocity{0.0f};

    // A force held for one physics step: velocity += force / mass × fixed step.
    void AddForce(glm::vec2 force);
    // An instant push: velocity += impulse / mass.
    void AddImpulse(glm::vec2 impulse);
    // Where the spring pulls; the element moves there from wherever it is.
    void SetTarget(glm::vec2 target);
    glm::vec2 target() const { return target_; }
    // Puts the element on its target at rest.
    void Snap();
    bool isSettled() const;

    // Advances the body by dt seconds (called every frame with the frame time).
    void Step(float dt);

    void Awake() override;
    void Update() override;

private:
    glm::vec2 target_{0.0f};
    bool targetSet_ = false;
};

}  // namespace rl
