#pragma once
// Fires nameTrigger on myAnimator at random intervals while it, its parent and the main page are shown.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Animator;

class CallAniRandom : public Behaviour<CallAniRandom> {
public:
    Handle<Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    glm::vec2 timeRandom{1.0f, 5.0f};  // seconds between triggers, drawn anew each time

    void Start() override;
    void RemapRefs(const RefRemapper& r) override { r(myAnimator); }

private:
    void Schedule();
    void Fire();
};

}  // namespace rl
