/*
 * Runs a bar by counting steps up to a drawn total and scaling the fill to what is left. Start
 * needs the slot, the item type and the time range to be set already; it pushes the bar to its
 * place and draws the time. Closing has two stages: Close starts the animation and a delayed call,
 * and Finish then ends the power-up, renumbers the bars above and destroys this one. ResetTime can
 * still call the bar back between the two.
 */
#include "core/panel_show_use_item.h"

#include <algorithm>

#include "core/modules.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_push_body.h"

namespace rl {
namespace {

constexpr glm::vec2 kPushDown{1.0f, -7000.0f};  // settles a bar into its column
constexpr float kLeftColumnX = -490.0f;
constexpr float kRightColumnX = 250.0f;
constexpr float kRowHeight = 60.0f;

// The runner's operation that ends a power-up the bar timed (the flights end by themselves).
const char* EndOperation(TypeItems item) {
    switch (item) {
        case TypeItems::sneaker: return "RemovePowerItem";
        case TypeItems::magnet: return "RemoveMagnetItem";
        case TypeItems::xpoint: return "RemoveXPointItem";
        case TypeItems::hoverboard: return "RemoveSkisItem";
        default: return nullptr;
    }
}

}  // namespace

glm::vec2 PanelShowUseItem::SlotPosition(int slot) {
    // Two slots share a row through integer division: slot 5 is odd, so it lies in the right
    // column at row 2, giving (250, 120).
    return {slot % 2 == 0 ? kLeftColumnX : kRightColumnX, static_cast<float>(slot / 2) * kRowHeight};
}

void PanelShowUseItem::Start() {
    // Tells another bar's Finish that this one can be pushed. Before this point a changed slot
    // number is enough, as Start pushes to it.
    started_ = true;
    PushDown();
    ResetTime(timeUseItem);
    if (!imgProgressBar)
        if (GameObject* fill = Modules::FindChildObject(gameObject(), "RunTime")) imgProgressBar = fill->GetComponent<Image>();
}

void PanelShowUseItem::PushDown() {
    UiPushBody* body = gameObject()->GetComponent<UiPushBody>();
    if (!body) body = gameObject()->AddComponent<UiPushBody>();
    body->SetTarget(SlotPosition(numberSlot));
    body->AddForce(kPushDown);
}

void PanelShowUseItem::ResetTime(glm::vec2 newTime) {
    timeUseItem = newTime;
    // Any time in the range, then to whole seconds (halves to even): the two ends come up half as
    // often as each second between them.
    const float low = std::min(newTime.x, newTime.y), high = std::max(newTime.x, newTime.y);
    // Equal ends skip the draw, so a range of (10, 10) gives exactly 10 seconds.
    const int seconds = RoundToInt(high > low ? Random::RangeFloat(low, high) : low);
    totalTime = Modules::SecondsToTimePerFrame(seconds);
    runTimeCool = 0;
    if (closing_) {
        // Without this the pending Finish would destroy a bar that is counting again.
        CancelInvoke("RemoveBar");
        closing_ = false;
    }
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
}

void PanelShowUseItem::FixedUpdate() {
    // The bar goes without Finish, so no end operation is sent to the runner and no other bar
    // moves.
    if (Modules::statusGame == StatusGame::over) {
        Destroy(gameObject());
        return;
    }
    // The elapsed count stays at the total while closing, so without this each step would call
    // Close again.
    if (closing_) return;
    Image* fill = imgProgressBar.get();
    if (runTimeCool >= totalTime) {
        if (fill) fill->SetFillAmount(0.0f);
        Close();
        return;
    }
    // A flight's own bar keeps counting during the flight, while the other bars pause until it is
    // over and the game is in play.
    const bool flight = codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike;
    const bool counts = flight || (!Modules::useRocket && !Modules::useJumper && !Modules::useCable &&
                                   Modules::statusGame == StatusGame::play);
    if (!counts) return;
    runTimeCool += 1;
    if (fill && totalTime > 0)
        fill->SetFillAmount(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
}

void PanelShowUseItem::Close() {
    closing_ = true;
    if (Animator* a = gameObject()->GetComponent<Animator>()) a->SetTrigger("TriClose");
    Invoke("RemoveBar", kCloseDelay, [this] { Finish(); });
}

void PanelShowUseItem::Finish() {
    if (handleContent)
        if (const char* op = EndOperation(codeItemNow)) OperationRegistry::Invoke(Modules::mainCharacter.get(), op);
    // The bars above this one in its column move down one place.
    if (GameObject* parent = gameObject()->parent()) {
        for (size_t i = 0; i < parent->childCount(); ++i) {
            PanelShowUseItem* other = parent->child(i)->GetComponent<PanelShowUseItem>();
            if (!other || other == this || other->gameObject()->isDestroying()) continue;
            // When slot 2 closes, 4 becomes 2 and 6 becomes 4; slot 0 and the odd slots stay.
            if (other->numberSlot % 2 != numberSlot % 2 || other->numberSlot <= numberSlot) continue;
            other->numberSlot -= 2;
            if (other->started_) other->PushDown();
        }
    }
    Destroy(gameObject());
}

}  // namespace rl
