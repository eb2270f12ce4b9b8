/*
 * Computes how many screen pixels one canvas unit covers and ties each canvas to the UI system.
 * Scale and size are derived from the current screen on every call, so nothing here needs
 * refreshing after a resize. Enabling registers the canvas, disabling unregisters it, and Update
 * passes each tick on to UiSystem.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rl {

float Canvas::ComputeScale(const Canvas& c, glm::vec2 screen) {
    if (c.scaleMode == ScaleMode::ConstantPixelSize) return c.constantScaleFactor > 0.0f ? c.constantScaleFactor : 1.0f;
    // Falling back to 1 keeps a zero ratio out of the logarithm below and out of the division in
    // size().
    if (c.referenceResolution.x <= 0.0f || c.referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    // A 1080 x 2400 screen against 480 x 800 gives ratios 2.25 and 3: Expand takes 2.25, so size()
    // is 480 x about 1067, while Shrink takes 3.
    const glm::vec2 ratio = screen / c.referenceResolution;
    switch (c.screenMatchMode) {
        case MatchMode::Expand: return std::min(ratio.x, ratio.y);
        case MatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case MatchMode::MatchWidthOrHeight: {
            // Interpolating in log space keeps a 50 % match symmetric between doubling and halving.
            const float m = std::clamp(c.matchWidthOrHeight, 0.0f, 1.0f);
            return std::exp2((1.0f - m) * std::log2(ratio.x) + m * std::log2(ratio.y));
        }
    }
    return 1.0f;
}

float Canvas::scaleFactor() const {
    return ComputeScale(*this, glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

bool Canvas::isRoot() const {
    // Starts at the parent, so the canvas does not count itself.
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::Create(std::string name, GameObject* parent) {
    GameObject* g = GameObject::Create(std::move(name), parent);
    g->SetLayer(Layers::NameToLayer("UI"));
    g->AddComponent<RectTransform>();
    return g->AddComponent<Canvas>();
}

void Canvas::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    UiSystem::Get();
}

void Canvas::OnEnable() { UiSystem::Get().RegisterCanvas(this); }
void Canvas::OnDisable() { UiSystem::Get().UnregisterCanvas(this); }
void Canvas::Update() { UiSystem::Get().Tick(this); }

}  // namespace rl
