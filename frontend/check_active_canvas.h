#pragma once
// Shows an object exactly while the object carrying this component is active: on the main page's
// container it keeps the main canvas with it, so every page switch that hides the container also
// hides the menu and the HUD.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class CheckActiveCanvas : public Behaviour<CheckActiveCanvas> {
public:
    Handle<GameObject> target;

    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const RefRemapper& r) override { r(target); }
};

}  // namespace rl
