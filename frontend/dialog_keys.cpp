/*
 * Each shown dialog enters a shared stack when enabled and leaves it when disabled. Whichever
 * Update first sees a key acts for the top dialog, not for itself, and marks the frame as handled.
 */
#include "frontend/dialog_keys.h"

#include "frontend/key_focus.h"
#include "frontend/opened_stack.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace rl {
namespace {

struct Registry {
    OpenedStack<DialogKeys> shown;
    // The maximum value stands for no frame handled yet.
    uint64_t handledFrame = UINT64_MAX;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

bool DialogKeys::AnyOpen() { return R().shown.Top() != nullptr; }

void DialogKeys::RemapRefs(const RefRemapper& r) {
    r(closeButton);
    r(confirmButton);
}

void DialogKeys::OnEnable() { R().shown.Opened(this); }

void DialogKeys::OnDisable() { R().shown.Closed(this); }

void DialogKeys::Update() {
    const uint64_t now = Time::frameCount();
    const bool back = Input::GetKeyDown(KeyCode::Escape);
    const bool confirm = Input::GetConfirmKeyDown();
    if ((!back && !confirm) || R().handledFrame == now) return;
    DialogKeys* top = R().shown.Top();
    if (!top) return;
    // Marked before the click runs: the click may close the top dialog, and the Update of the one
    // below could otherwise take the same key in this frame.
    R().handledFrame = now;
    // A button chosen with the arrows takes Enter from the main one.
    if (confirm && !back && FocusScope::PressFocusedIn(top->gameObject())) return;
    // Back wins when both keys go down together. A hidden or greyed button ignores the key, which
    // still counts as handled.
    Button* press = (back ? top->closeButton : top->confirmButton).get();
    if (press && press->gameObject()->activeInHierarchy() && press->IsInteractable()) press->onClick.Invoke();
}

}  // namespace rl
