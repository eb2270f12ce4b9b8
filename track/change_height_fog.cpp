/*
 * Ties fog distances and backdrop opacity to the runner's height during flyScene. Each physics
 * step computes them afresh from the normal values, so nothing accumulates; the last result stays
 * in force until ResetValue is called.
 */
#include "track/change_height_fog.h"

#include <algorithm>

#include "core/modules.h"
#include "platform/animation/operation_registry.h"
#include "platform/render/render_settings.h"

namespace rl {

ChangeHeightFog::ChangeHeightFog() { RegisterOperations(); }

void ChangeHeightFog::RegisterOperations() {
    // Each constructor calls this, but the operation needs registering once for the whole type.
    static bool done = false;
    if (done) return;
    done = true;
    OperationRegistry::Register<ChangeHeightFog>("ResetValue", &ChangeHeightFog::ResetValue);
}

void ChangeHeightFog::ResetValue() {
    RenderSettings::fogStartDistance = fogOrigin.x;
    RenderSettings::fogEndDistance = fogOrigin.y;
    if (matBGFakeCity) matBGFakeCity->SetColor(colorOrigin);
}

void ChangeHeightFog::FixedUpdate() {
    if (Modules::statusGame != StatusGame::flyScene) return;
    const GameObject* runner = Modules::mainCharacter.get();
    if (!runner || maxHeight <= 0.0f) return;
    // With the defaults, height 25 gives r = 0.5: fog from 35 to 65 and alpha 0.5. At height 50
    // the end distance stops at its minimum of 30.
    const float r = runner->transform().position().y / maxHeight;
    RenderSettings::fogStartDistance = std::max(fogOrigin.x * (1.0f - r), fogMinValue.x);
    RenderSettings::fogEndDistance = std::max(fogOrigin.y * (1.0f - r), fogMinValue.y);
    if (matBGFakeCity) {
        glm::vec4 c = colorOrigin;
        c.a = std::clamp(1.0f - r, 0.0f, 1.0f);
        if (matBGFakeCity->color() != c) matBGFakeCity->SetColor(c);
    }
}

}  // namespace rl
