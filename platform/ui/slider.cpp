/*
 * Keeps one number inside a range and shows it by moving the anchors of a fill and a handle.
 * Presses and drags become a fraction along the track, which passes through SetNormalizedValue,
 * SetValue and Clean before it is stored. UpdateVisuals turns the stored value back into a
 * fraction; it also runs on enable and on each Update, so edits to the public range or direction
 * reach the picture.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace rl {

float Slider::Clean(float v) const {
    // std::clamp needs its bounds in order, while minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clean(v);
    if (v == value_) return;
    // Stored and drawn before the event, so a listener that reads value() gets the new one.
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // A reversed range works too: min 10, max 0 and value 3 give -7 / -10 = 0.7.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + std::clamp(n, 0.0f, 1.0f) * (maxValue - minValue)); }

void Slider::SetFromPointer(glm::vec2 screen) {
    if (!interactable || !CanvasGroup::Effective(gameObject()).interactable) return;
    // The handle (or fill) moves inside its parent, the track; without either, the slider itself.
    const RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get(); h && h->gameObject()->parent())
        track = h->gameObject()->parent()->GetComponent<RectTransform>();
    if (!track)
        if (RectTransform* f = fillRect.get(); f && f->gameObject()->parent())
            track = f->gameObject()->parent()->GetComponent<RectTransform>();
    if (!track) track = gameObject()->GetComponent<RectTransform>();
    if (!track) return;
    const UiRect r = track->rect();
    const glm::vec2 local = track->ScreenToLocal(screen);
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // With r.x = -100, width 200 and local.x = 50 this is 150 / 200 = 0.75, or 0.25 once reversed.
    // A pointer beyond the ends is clamped in SetNormalizedValue.
    float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / length;
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* f = fillRect.get()) {
        // At n = 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed.
        f->anchorMin[a] = reversed() ? 1.0f - n : 0.0f;
        f->anchorMax[a] = reversed() ? 1.0f : n;
        f->anchorMin[1 - a] = 0.0f;
        f->anchorMax[1 - a] = 1.0f;
        f->sizeDelta[a] = 0.0f;
        f->anchoredPosition[a] = 0.0f;
    }
    if (RectTransform* h = handleRect.get()) {
        const float at = reversed() ? 1.0f - n : n;
        h->anchorMin[a] = h->anchorMax[a] = at;
        h->anchoredPosition[a] = 0.0f;
    }
}

}  // namespace rl
