#pragma once
// The loading scene's intro: once the first loading frame is on screen it makes the game's data,
// one part per frame so the screen stays alive (the sound bank and the resource lists, the track
// catalogue, the heroes), then starts the loader (LoadController::CallStart).
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {
class ListResourcesGame;
class LoadController;
}  // namespace rl

namespace rl::content::scenes {

class LoadingIntro : public Behaviour<LoadingIntro> {
public:
    Handle<LoadController> loader;
    Handle<ListResourcesGame> listResources;  // its object stays inactive until its clips are in
    Handle<GameObject> poolTerrains;          // its templates are built here

    // Whether every part is made and the loader was started.
    bool done() const { return done_; }

    void Start() override;
    void RemapRefs(const RefRemapper& r) override {
        r(loader);
        r(listResources);
        r(poolTerrains);
    }

private:
    Routine Intro();
    bool done_ = false;
};

}  // namespace rl::content::scenes
