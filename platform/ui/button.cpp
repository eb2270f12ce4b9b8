/*
 * Turns pointer events into click listeners and a visible look. The pointer handlers keep the
 * pressed flag, and ApplyLook combines it with the focus flags and IsInteractable into a tint and
 * a scale, at once on press and enable, faded in Update.
 */
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rl {

bool Button::IsInteractable() const { return interactable && CanvasGroup::Effective(gameObject()).interactable; }

bool Button::ScriptClick(std::string& reason) {
    if (const char* why = Refusal(gameObject()->activeInHierarchy(), enabled(), IsInteractable())) {
        reason = why;
        return false;
    }
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook(true);  // the pressed look shows on the frame of the touch
}

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

// Tests again at release, because the button may have become unusable while it was held.
void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyLook(true); }

// Update stops with the component, so nothing would fade a held or focused look back; it is reset
// here.
void Button::OnDisable() {
    pressed_ = false;
    focused_ = false;
    if (Graphic* g = targetGraphic.get()) g->tint = glm::vec4(1.0f);
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->pressScale = 1.0f;
    tint_ = glm::vec4(1.0f);
    scale_ = 1.0f;
}

void Button::Update() { ApplyLook(false); }

void Button::RemapRefs(const RefRemapper& remap) {
    remap(targetGraphic);
    remap(focusArea);
    onClick.RemapRefs(remap);
}

void Button::ApplyLook(bool instant) {
    const bool usable = IsInteractable();
    const glm::vec4 want = !usable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    float wantScale = usable && pressed_ ? pressedScale : 1.0f;
    // The sine swings the scale between 1.05 and 1.13, about once a second; a press overrides it.
    if (usable && focused_ && focusGrows_ && !pressed_)
        wantScale = 1.09f + 0.04f * std::sin(static_cast<float>(Time::unscaledTime()) * 6.0f);
    if (instant || colors.fadeDuration <= 0.0f) {
        tint_ = want;
        scale_ = wantScale;
    } else {
        // Closes a share of the remaining gap: with a 0.06 s fade, 0.03 s frames take the scale
        // from 1 to 0.97, then 0.955. The clamp stops a long frame from overshooting.
        const float k = std::clamp(Time::unscaledDeltaTime() / colors.fadeDuration, 0.0f, 1.0f);
        tint_ = glm::mix(tint_, want, k);
        scale_ = glm::mix(scale_, wantScale, k);
    }
    if (Graphic* g = targetGraphic.get()) g->tint = tint_;
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->pressScale = scale_;
}

}  // namespace rl
