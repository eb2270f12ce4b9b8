#pragma once
// Turns the sky slowly about the vertical axis (its "_Rotation"), unless effects are reduced.
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace rl {

class RotateSkyBox : public Behaviour<RotateSkyBox> {
public:
    MaterialPtr myMatSky;  // the sky
    float speed = 1.0f;    // degrees per second

    void Update() override;
};

}  // namespace rl
