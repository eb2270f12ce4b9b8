#pragma once
// Spins its object about its own z axis while switched on ("StartRotate"); "StopRotate" stops it
// and puts it back at originAngle.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class RotateZModels : public Behaviour<RotateZModels> {
public:
    float speedRotate = 100.0f;       // degrees per second about z
    bool startStatus = false;         // spinning
    glm::vec3 originAngle{0.0f};      // Euler degrees restored when stopped

    RotateZModels();
    void StartRotate();
    void StopRotate();
    void FixedUpdate() override;

    static void RegisterOperations();
};

}  // namespace rl
