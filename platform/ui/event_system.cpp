/*
 * Turns each frame's touches into press, drag and click calls on UI components, or into press,
 * hold and release calls on play areas. Each finger has a Pointer slot that lives from Begin to
 * End, and what lies under the finger at Begin decides which of the two sides receives the whole
 * gesture. Process drives Begin, Move and End in that order, even when all three fall in one
 * frame.
 */
#include "platform/ui/event_system.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/play_area_input.h"
#include "platform/ui/ui_system.h"

namespace rl {

// Follows the finger from frame to frame, while IsPointerCapturedByUi keeps the answer from the
// moment of the press. A finger that slides off a button is captured but no longer over the UI.
bool EventSystem::IsPointerOverUi(int pointerId) {
    for (const Pointer& p : Get().pointers_)
        if (p.live && p.id == pointerId) return p.overUi;
    return false;
}

bool EventSystem::IsPointerCapturedByUi(int pointerId) {
    for (const Pointer& p : Get().pointers_)
        if (p.live && p.id == pointerId) return p.onUi;
    return false;
}

EventSystem::Pointer& EventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id && p.live) return p;
    // Reuses a finished slot before growing the list. The slot comes back not live, which is how
    // Process knows it must call Begin.
    for (Pointer& p : pointers_)
        if (!p.live) {
            p = Pointer{};
            p.id = id;
            return p;
        }
    pointers_.emplace_back();
    pointers_.back().id = id;
    return pointers_.back();
}

Component* EventSystem::FindHandler(GameObject* from, bool drag) {
    // Climbs from the hit object, so a press on a button's label reaches the button; the nearest
    // active handler of the wanted kind wins.
    for (GameObject* o = from; o; o = o->parent())
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (h && c->isActiveAndEnabled() && (drag ? h->HandlesDrag() : h->HandlesPress())) return c;
        }
    return nullptr;
}

// Handlers are looked up again before each use, because one may have been disabled or have gone
// since the press.
static PointerHandler* AsHandler(const Handle<Component>& h) {
    Component* c = h.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

void EventSystem::Process(UiSystem& ui) {
    for (Pointer& p : pointers_) p.seen = false;
    const int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        const Touch t = Input::GetTouch(i);
        Pointer& p = Find(t.fingerId);
        p.seen = true;
        // A pointer not seen before (or a new press) begins here, even if it already moved or lifted.
        if (t.phase == TouchPhase::Began || !p.live) Begin(ui, p, t);
        if (t.phase != TouchPhase::Began) Move(ui, p, t);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            End(ui, p, t.phase == TouchPhase::Canceled);
        else if (p.live) {
            const UiNode* over = ui.Raycast(t.position);
            p.overUi = over != nullptr;
        }
    }
    // Touches that vanished without lifting (input reset) end as cancelled.
    for (Pointer& p : pointers_)
        if (p.live && !p.seen) End(ui, p, true);
}

void EventSystem::Begin(UiSystem& ui, Pointer& p, const Touch& t) {
    // A new press on a finger still marked live first closes the old gesture as cancelled, so its
    // handlers get their release.
    if (p.live) End(ui, p, true);
    const int id = p.id;
    p = Pointer{};
    p.id = id;
    p.live = true;
    p.seen = true;
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = t.position;
    p.data.pressTime = Time::unscaledTime();
    const UiNode* hit = ui.Raycast(t.position);
    p.overUi = hit != nullptr;
    if (hit) {
        p.onUi = true;
        p.eligibleForClick = true;
        p.data.hitObject = hit->object;
        p.data.scaleFactor = hit->scale;
        p.press = FindHandler(hit->object, false);
        p.drag = FindHandler(hit->object, true);
        if (PointerHandler* h = AsHandler(p.press)) {
            h->OnPointerDown(p.data);
            ui.MarkDirty();
        }
        return;
    }
    // Reached only when no UI was hit. Up to four accepting areas are collected before any is
    // pressed, so a Press that changes the list cannot disturb this loop.
    for (const auto& area : ui.playAreas()) {
        PlayAreaInput* a = area.get();
        if (!a || !a->Accepts(id, t.position) || p.areaCount >= 4) continue;
        p.areas[p.areaCount++] = a;
    }
    for (int k = 0; k < p.areaCount; ++k)
        if (auto* a = static_cast<PlayAreaInput*>(p.areas[k].get())) a->Press(p.data);
    if (p.areaCount) ui.MarkDirty();
}

void EventSystem::Move(UiSystem& ui, Pointer& p, const Touch& t) {
    if (!p.live) return;
    p.data.delta = t.position - p.data.position;
    p.data.position = t.position;
    if (!p.onUi) {
        for (int k = 0; k < p.areaCount; ++k)
            if (auto* a = static_cast<PlayAreaInput*>(p.areas[k].get()); a && a->isActiveAndEnabled()) a->Hold(p.data);
        return;
    }
    PointerHandler* drag = AsHandler(p.drag);
    if (!drag) return;
    // Distance is measured from the press point, not per frame, so a slow drag also gets past the
    // threshold.
    if (!p.dragging && glm::length(t.position - p.data.pressPosition) >= dragThreshold) {
        p.dragging = p.data.dragging = true;
        drag->OnBeginDrag(p.data);
        // The drag takes the press over: the pressed button lets go and will not click.
        if (p.press.get() != p.drag.get()) {
            if (PointerHandler* press = AsHandler(p.press)) press->OnPointerUp(p.data);
            p.press.reset();
            p.eligibleForClick = false;
        }
        ui.MarkDirty();
    }
    // Also runs in the frame the drag begins, so that frame's movement is not lost.
    if (p.dragging && p.data.delta != glm::vec2(0.0f)) {
        drag->OnDrag(p.data);
        ui.MarkDirty();
    }
}

void EventSystem::End(UiSystem& ui, Pointer& p, bool canceled) {
    if (!p.live) return;
    // Cleared before any handler is called, so a second End on this slot does nothing.
    p.live = false;
    if (!p.onUi) {
        // Unlike Hold, Release skips the enabled test, so an area switched off during the press
        // still learns that it ended.
        for (int k = 0; k < p.areaCount; ++k)
            if (auto* a = static_cast<PlayAreaInput*>(p.areas[k].get())) a->Release(p.data);
        if (p.areaCount) ui.MarkDirty();
        return;
    }
    if (p.dragging)
        if (PointerHandler* drag = AsHandler(p.drag)) drag->OnEndDrag(p.data);
    // OnPointerUp comes before OnPointerClick, so a button is no longer pressed when its listeners
    // run. A cancelled touch still gets the first but not the second.
    PointerHandler* press = AsHandler(p.press);
    if (press) press->OnPointerUp(p.data);
    if (press && p.eligibleForClick && !canceled) {
        // A click needs the release over the pressed element (or something inside it).
        const UiNode* hit = ui.Raycast(p.data.position);
        if (hit && FindHandler(hit->object, false) == p.press.get()) press->OnPointerClick(p.data);
    }
    ui.MarkDirty();
}

}  // namespace rl
