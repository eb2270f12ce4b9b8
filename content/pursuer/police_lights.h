#pragma once
// Flashes the police car's light bar: the red and the blue lamp take turns, one cycle every
// `period` seconds of scaled time (they stand still while the clock is stopped).
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl::content::pursuer {

class PoliceLights : public Behaviour<PoliceLights> {
public:
    Handle<GameObject> lampRed, lampBlue;
    float period = 0.5f;

    void Update() override;
    void RemapRefs(const RefRemapper& r) override {
        r(lampRed);
        r(lampBlue);
    }

private:
    float clock_ = 0.0f;
};

}  // namespace rl::content::pursuer
