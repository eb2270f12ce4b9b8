/*
 * Keeps a shared list of the enabled dialogs and lets one Escape press act on the dialog opened
 * last. Every enabled instance runs Update, but the first to find a dialog to close handles the
 * press for all of them. Enabling adds a dialog with a fresh order number, so one that is reopened
 * comes out on top again.
 */
#include "frontend/back_key_close.h"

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
    std::vector<Handle<BackKeyClose>> shown;
    uint64_t nextOrder = 1;
    // Starts at a value no real frame reaches, so the first press is not taken as already handled.
    uint64_t handledFrame = UINT64_MAX;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

bool BackKeyClose::AnyOpen() {
    const uint64_t now = Time::frameCount();
    for (const Handle<BackKeyClose>& h : R().shown)
        if (BackKeyClose* b = h.get(); b && b->isActiveAndEnabled() && b->openedFrame_ != now) return true;
    return false;
}

void BackKeyClose::RemapRefs(const RefRemapper& r) { r(closeButton); }

void BackKeyClose::OnEnable() {
    openedFrame_ = Time::frameCount();
    openedOrder_ = R().nextOrder++;
    R().shown.emplace_back(this);
}

void BackKeyClose::OnDisable() {
    auto& shown = R().shown;
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [this](const Handle<BackKeyClose>& h) { return !h || h.get() == this; }),
                shown.end());
}

void BackKeyClose::Update() {
    const uint64_t now = Time::frameCount();
    if (!Input::GetKeyDown(KeyCode::Escape) || R().handledFrame == now) return;
    BackKeyClose* top = nullptr;
    for (const Handle<BackKeyClose>& h : R().shown) {
        BackKeyClose* b = h.get();
        if (!b || !b->isActiveAndEnabled() || b->openedFrame_ == now) continue;
        if (!top || b->openedOrder_ > top->openedOrder_) top = b;
    }
    if (!top) return;
    // Marked before the click, so that the Update of a dialog underneath cannot close a second one
    // in this frame. The press is used up even if the button is not interactable.
    R().handledFrame = now;
    if (Button* close = top->closeButton.get(); close && close->IsInteractable()) close->onClick.Invoke();
}

}  // namespace rl
