/*
 * Folds a list row open or shut by changing the preferredHeight of its LayoutElement over timeRun
 * fixed steps. ButtonDown and ButtonUp go through StartMove, which suspends the scroll view's
 * elasticity and deceleration; FixedUpdate advances the height and Finish ends the move. Rows
 * cooperate through listItems: opening one folds the others, and the scroll settings return only
 * when no other row is moving.
 */
#include "progression/button_down_item.h"

#include <algorithm>

#include "core/modules.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace rl {

void ButtonDownItem::Awake() {
    // Height change per fixed step: 100 to 300 in 10 steps gives 20. The lower bound of 1 avoids
    // dividing by zero.
    stepRun_ = (maxHeightItem - minHeightItem) / static_cast<float>(std::max(1, timeRun));
    if (ScrollRect* s = myScrollrect.get()) {
        originElasticity_ = s->elasticity;
        originDeceleration_ = s->decelerationRate;
        originTaken_ = true;
    }
}

// The search begins at the button's own object and the nearest LayoutElement wins, so one placed
// between button and row would be resized instead.
LayoutElement* ButtonDownItem::Row() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (LayoutElement* e = g->GetComponent<LayoutElement>()) return e;
    return nullptr;
}

void ButtonDownItem::ButtonClick() {
    if (statusOpen) ButtonUp();
    else ButtonDown();
}

void ButtonDownItem::ButtonDown() {
    if (statusOpen) return;
    const float screenH = static_cast<float>(std::max(1, Screen::height()));
    // Converts the pointer from screen pixels to the scale of KTCScenes.y: 600 on a screen 1200
    // high, with KTCScenes.y at 800, gives 400.
    const float touchY = Input::mousePosition().y * Modules::KTCScenes.y / screenH;
    StartMove(1, touchY < pointWorld);
    // Only one row is open at a time.
    if (GameObject* list = listItems.get())
        for (size_t i = 0; i < list->childCount(); ++i) {
            GameObject* all = Modules::FindChildObject(list->child(i), "AllElements");
            GameObject* but = Modules::FindChildObject(all, "ButDown");
            ButtonDownItem* other = but ? but->GetComponent<ButtonDownItem>() : nullptr;
            if (other && other != this && other->statusOpen) other->ButtonUp();
        }
}

void ButtonDownItem::ButtonUp() {
    if (!statusOpen) return;
    StartMove(-1, false);
}

void ButtonDownItem::StartMove(int direction, bool scrollAlong) {
    // The original scroll settings must be captured before they are zeroed below, because Finish
    // writes them back.
    if (!originTaken_) Awake();
    stepRun_ = (maxHeightItem - minHeightItem) / static_cast<float>(std::max(1, timeRun));
    if (ScrollRect* s = myScrollrect.get()) {
        s->elasticity = 0.0f;
        s->decelerationRate = 0.0f;
        s->StopMovement();
    }
    // The state flips at the tap, so a second tap turns the move around.
    statusOpen = direction > 0;
    typeRun_ = direction;
    pullUp_ = scrollAlong;
    // A reversed move gets a full count again but starts from the current height. Turned back
    // after 4 of 10 steps, the row is shut after 4 more and the clamp holds it there for the other
    // 6.
    runTime_ = 0;
    mesRun_ = true;
}

void ButtonDownItem::FixedUpdate() {
    if (!mesRun_) return;
    LayoutElement* row = Row();
    if (!row) {
        // Without a row there is nothing to resize, but Finish must still run to end the move and
        // release the scroll settings.
        Finish();
        return;
    }
    row->preferredHeight = std::clamp(row->preferredHeight + stepRun_ * static_cast<float>(typeRun_),
                                      minHeightItem, maxHeightItem);
    if (typeRun_ > 0 && pullUp_)
        if (RectTransform* content = objParent.get()) content->anchoredPosition.y += stepRun_;
    if (++runTime_ >= timeRun) Finish();
}

void ButtonDownItem::Finish() {
    // Cleared before the scan below, so that other rows finishing later no longer see this one as
    // moving.
    mesRun_ = false;
    // Sets the exact end height, removing rounding left by the repeated additions.
    if (LayoutElement* row = Row()) row->preferredHeight = typeRun_ > 0 ? maxHeightItem : minHeightItem;
    statusOpen = typeRun_ > 0;
    // Another row still folding keeps the effects off until it is done too.
    if (GameObject* list = listItems.get())
        for (size_t i = 0; i < list->childCount(); ++i) {
            GameObject* but = Modules::FindChildObject(Modules::FindChildObject(list->child(i), "AllElements"), "ButDown");
            const ButtonDownItem* other = but ? but->GetComponent<ButtonDownItem>() : nullptr;
            if (other && other != this && other->mesRun_) return;
        }
    if (ScrollRect* s = myScrollrect.get()) {
        s->elasticity = originElasticity_;
        s->decelerationRate = originDeceleration_;
    }
}

void ButtonDownItem::RemapRefs(const RefRemapper& r) { r(listItems), r(objParent), r(myScrollrect); }

void ButtonDownItem::RegisterOperations() {
    OperationRegistry::Register<ButtonDownItem>("ButtonClick", &ButtonDownItem::ButtonClick);
    OperationRegistry::Register<ButtonDownItem>("ButtonDown", &ButtonDownItem::ButtonDown);
    OperationRegistry::Register<ButtonDownItem>("ButtonUp", &ButtonDownItem::ButtonUp);
}

}  // namespace rl
