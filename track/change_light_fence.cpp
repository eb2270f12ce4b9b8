/*
 * Cycles a light's material on a random countdown. Update runs the countdown, and UpdateNewLight
 * picks the next state, shows it and draws a new pause.
 */
#include "track/change_light_fence.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"

namespace rl {

void ChangeLightFence::Start() {
    static uint64_t lightsStarted = 0;  // a stream per light, so neighbours do not change together
    // The counter is raised before use, so successive lights get different seeds and the first one
    // gets the base plus one.
    dice_.Seed(0x5167a1ULL + ++lightsStarted);
    lightRedNow = true;
    lightYellowNow = false;
    ShowLight();
    ScheduleNext();
}

void ChangeLightFence::Update() {
    timeLeft -= Time::deltaTime();
    if (timeLeft <= 0.0f) UpdateNewLight();
}

void ChangeLightFence::UpdateNewLight() {
    if (lightRedNow) {
        lightRedNow = false;  // red → green
    } else if (!lightYellowNow && lightYellow) {
        lightYellowNow = true;  // green → yellow
    } else {
        lightYellowNow = false;  // yellow, or green without a yellow, → red
        lightRedNow = true;
    }
    ShowLight();
    ScheduleNext();
}

void ChangeLightFence::ShowLight() {
    auto* r = gameObject()->GetComponent<MeshRenderer>();
    if (!r) return;
    const MaterialPtr& m = lightRedNow ? lightRed : (lightYellowNow ? lightYellow : lightGreen);
    // An unset material leaves the previous one on the renderer, while the state and its pause
    // carry on.
    if (m && r->sharedMaterial() != m) r->SetSharedMaterial(m);
}

void ChangeLightFence::ScheduleNext() {
    timeLeft = dice_.Range(timeChange.x, timeChange.y);
}

}  // namespace rl
