#pragma once
// On the loading scene, acts as soon as it is created: the game clock runs at rate 1, the launch
// is counted ("SaveTotalUseGame", at most 1000; the first launch stamps the free-reward clocks),
// the saved progress is read, the resource object is handed to Modules, and the advert network
// starts with its splash.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class LoadDataGame : public Behaviour<LoadDataGame> {
public:
    Handle<GameObject> listResources;  // the object carrying ListResourcesGame

    void Awake() override;
    void RemapRefs(const RefRemapper& r) override { r(listResources); }
};

}  // namespace rl
