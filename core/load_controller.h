#pragma once
// The loading scene's loader: hands the two pools (kept across scenes) to Modules, starts the
// track pool's build, fills the progress bar as the pieces are built (colour from colorStart at 0
// to colorEnd at 1), then plays the closing curtain and switches to nameSceneLoad asynchronously.
// Started by the loading scene's intro through CallStart; the steps are delayed calls
// "CallRun" (1 s after CallStart), "CheckProgress" (every 0.02 s) and "NextScene" (1.2 s after 1).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace rl {

struct AsyncOperation;

class LoadController : public Behaviour<LoadController> {
public:
    std::string nameSceneLoad = "MainGame";          // loaded when the pools are built
    Handle<GameObject> poolTerrains;                 // carries CreatePoolTerrains; kept across scenes
    Handle<GameObject> poolOthers;                   // carries HighItemsController; kept across scenes
    Handle<Image> imgProgress;                       // progress bar, fillAmount 0 to 1
    glm::vec4 colorStart{1.0f, 0.45f, 0.20f, 1.0f};  // bar colour at 0
    glm::vec4 colorEnd{0.35f, 0.85f, 0.30f, 1.0f};   // bar colour at 1
    Handle<GameObject> effectPanel;                  // closing curtain, activated and closed before the switch

    // Hands the pools to Modules and runs CallRun after 1 s. Later calls change nothing.
    void CallStart();

    // Fill of the bar: pieces built / pieces to build (1 when there is nothing to build or no pool).
    float Progress() const;
    // The scene switch once NextScene has asked for it (null before).
    const std::shared_ptr<AsyncOperation>& loadOperation() const { return loadOperation_; }

    void RemapRefs(const RefRemapper& r) override {
        r(poolTerrains);
        r(poolOthers);
        r(imgProgress);
        r(effectPanel);
    }

private:
    void CallRun();
    void CheckProgress();
    void NextScene();
    void ShowProgress(float fill);

    bool started_ = false;
    std::shared_ptr<AsyncOperation> loadOperation_;
};

}  // namespace rl
