#include "frontend/dialog_keys.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace rl {
namespace {

struct Registry {
    std::vector<Handle<DialogKeys>> shown;
    uint64_t nextOrder = 1;
    uint64_t handledFrame = UINT64_MAX;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

bool DialogKeys::AnyOpen() {
    const uint64_t now = Time::frameCount();
    for (const Handle<DialogKeys>& h : R().shown)
        if (DialogKeys* b = h.get(); b && b->isActiveAndEnabled() && b->openedFrame_ != now) return true;
    return false;
}

void DialogKeys::RemapRefs(const RefRemapper& r) {
    r(closeButton);
    r(confirmButton);
}

void DialogKeys::OnEnable() {
    openedFrame_ = Time::frameCount();
    openedOrder_ = R().nextOrder++;
    R().shown.emplace_back(this);
}

void DialogKeys::OnDisable() {
    auto& shown = R().shown;
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [this](const Handle<DialogKeys>& h) { return !h || h.get() == this; }),
                shown.end());
}

void DialogKeys::Update() {
    const uint64_t now = Time::frameCount();
    const bool back = Input::GetKeyDown(KeyCode::Escape);
    const bool confirm = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    if ((!back && !confirm) || R().handledFrame == now) return;
    DialogKeys* top = nullptr;
    for (const Handle<DialogKeys>& h : R().shown) {
        DialogKeys* b = h.get();
        if (!b || !b->isActiveAndEnabled() || b->openedFrame_ == now) continue;
        if (!top || b->openedOrder_ > top->openedOrder_) top = b;
    }
    if (!top) return;
    R().handledFrame = now;
    Button* press = (back ? top->closeButton : top->confirmButton).get();
    if (press && press->gameObject()->activeInHierarchy() && press->IsInteractable()) press->onClick.Invoke();
}

}  // namespace rl
