/*
 * Drives the loading scene as a chain of delayed calls on one component. CallStart schedules
 * CallRun, which starts the track pool's build and schedules CheckProgress; that step reschedules
 * itself until Progress reaches 1, then schedules NextScene. Progress is worked out from the
 * builder's counters each time and not stored. A missing pool, bar or curtain skips its own part
 * without breaking the chain.
 */
#include "core/load_controller.h"

#include <algorithm>

#include "core/modules.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "track/create_pool_terrains.h"

namespace rl {
namespace {
constexpr float kDelayRun = 1.0f;
constexpr float kCheckPeriod = 0.02f;
constexpr float kDelayNextScene = 1.2f;
}  // namespace

void LoadController::CallStart() {
    // A second call would queue a second chain of checks beside the first.
    if (started_) return;
    started_ = true;
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    ShowProgress(0.0f);
    Invoke("CallRun", kDelayRun, [this] { CallRun(); });
}

float LoadController::Progress() const {
    GameObject* pool = poolTerrains.get();
    const CreatePoolTerrains* builder = pool ? pool->GetComponent<CreatePoolTerrains>() : nullptr;
    if (!builder) return 1.0f;  // nothing to wait for
    // Before mesStart is set the totals are not read, so a totalObject still at 0 counts as not
    // started, not as finished.
    if (!builder->mesStart) return 0.0f;
    if (builder->totalObject <= 0) return 1.0f;
    // The casts avoid integer division: 30 of 120 pieces gives 0.25, not 0. The clamp keeps a
    // count past the total at exactly 1, the value CheckProgress waits for.
    return std::clamp(static_cast<float>(builder->runTime) / static_cast<float>(builder->totalObject), 0.0f, 1.0f);
}

void LoadController::CallRun() {
    GameObject* pool = poolTerrains.get();
    if (CreatePoolTerrains* builder = pool ? pool->GetComponent<CreatePoolTerrains>() : nullptr) builder->CallStart();
    Invoke("CheckProgress", kCheckPeriod, [this] { CheckProgress(); });
}

void LoadController::CheckProgress() {
    const float fill = Progress();
    ShowProgress(fill);
    if (fill < 1.0f) {
        Invoke("CheckProgress", kCheckPeriod, [this] { CheckProgress(); });
        return;
    }
    // The curtain is activated first, then told to close.
    if (GameObject* curtain = effectPanel.get()) {
        curtain->SetActive(true);
        // The curtain's own component closes it when it has one; otherwise its animator does.
        if (OperationRegistry::Invoke(curtain, "CallClose") == 0)
            if (Animator* animator = curtain->GetComponent<Animator>()) animator->SetTrigger("TriClose");
    }
    Invoke("NextScene", kDelayNextScene, [this] { NextScene(); });
}

void LoadController::NextScene() {
    CancelInvoke();
    // One scene load is enough; the stored operation marks it as already requested.
    if (loadOperation_) return;
    loadOperation_ = World::Get().LoadSceneAsync(nameSceneLoad);
}

void LoadController::ShowProgress(float fill) {
    Image* bar = imgProgress.get();
    if (!bar) return;
    bar->SetFillAmount(fill);
    // Linear blend per channel: with the default colours, half way gives red 1.0 + (0.35 - 1.0) *
    // 0.5 = 0.675.
    bar->color = colorStart + (colorEnd - colorStart) * fill;
}

}  // namespace rl
