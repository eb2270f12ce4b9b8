#pragma once
// Counts a score label up to a number over a few physics steps while it pulses (grows and takes
// colorEffect, then shrinks back to its own look). Put it on the label's object (a Text).
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class EffectUpScore : public Behaviour<EffectUpScore> {
public:
    int timeEffect = 10;          // steps of the count
    int timeHalfEffect = 5;       // steps of each half of the pulse (timeEffect div 2 at start)
    glm::vec4 colorEffect{1.0f, 0.92f, 0.016f, 1.0f};
    int addSizeFont = 5;          // font size added at the peak
    glm::vec4 oldColor{1.0f};
    float oldSize = 20.0f;
    float stepScore = 0.0f;
    glm::vec4 stepColor{0.0f};
    float stepSize = 0.0f;
    float scoreNew = 0.0f, scoreRun = 0.0f;
    bool mesEffect = false, runUp = true;

    // Starts counting from 0 to `score`.
    void StartEffect(float score);

    void Start() override;
    void FixedUpdate() override;

private:
    void TakeOwnLook();
    int halfStep_ = 0;
    bool looked_ = false;
};

}  // namespace rl
