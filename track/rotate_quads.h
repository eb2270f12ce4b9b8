#pragma once
// Spins its object about its own z axis at a steady rate (fans, wheels, signs facing the runner).
#include "platform/core/component.h"

namespace rl {

class RotateQuads : public Behaviour<RotateQuads> {
public:
    float speedRotate = 100.0f;  // degrees per second about z

    void FixedUpdate() override;
};

}  // namespace rl
