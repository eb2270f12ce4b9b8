/*
 * Tracks which pointer holds the area and passes its presses on to the events. Press stores the
 * pointer in heldBy_, Hold and Release compare against it under singleTouch, and Release or
 * disabling sets it back to -1. Press checks nothing itself, so Accepts has to be asked first.
 */
#include "platform/ui/play_area_input.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rl {

bool PlayAreaInput::Accepts(int pointerId, glm::vec2 screen) const {
    if (!isActiveAndEnabled()) return false;
    if (singleTouch && heldBy_ >= 0 && heldBy_ != pointerId) return false;
    if (const RectTransform* rt = gameObject()->GetComponent<RectTransform>(); rt && rt->rootCanvas())
        return rt->ContainsScreenPoint(screen);
    return true;
}

void PlayAreaInput::Press(const PointerEventData& e) {
    heldBy_ = e.pointerId;
    position_ = pressPosition_ = e.position;
    onPress.Invoke(e);
}

void PlayAreaInput::Hold(const PointerEventData& e) {
    if (singleTouch && heldBy_ != e.pointerId) return;
    position_ = e.position;
    onHold.Invoke(e);
}

void PlayAreaInput::Release(const PointerEventData& e) {
    if (singleTouch && heldBy_ != e.pointerId) return;
    position_ = e.position;
    // Cleared before onRelease fires, so a listener already sees isHeld() false, with position()
    // at the lift point.
    heldBy_ = -1;
    onRelease.Invoke(e);
}

void PlayAreaInput::Awake() { UiSystem::Get(); }
void PlayAreaInput::OnEnable() { UiSystem::Get().RegisterPlayArea(this); }
void PlayAreaInput::OnDisable() {
    heldBy_ = -1;
    UiSystem::Get().UnregisterPlayArea(this);
}
void PlayAreaInput::Update() { UiSystem::Get().Tick(this); }

}  // namespace rl
