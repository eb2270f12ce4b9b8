/*
 * Runs the timed revival offer, with mesShow as the gate shared by the timer and both clicks.
 * StartShowMessage resets the count and raises the gate; whichever of timeout, outside click or
 * revive button comes first lowers it, so the offer ends only once. A failed revival leads to the
 * buy-keys dialog, or to the end of the run when there is none.
 */
#include "frontend/message_save_me.h"

#include <string>

#include "core/modules.h"
#include "frontend/button_status.h"
#include "frontend/dialog_helpers.h"
#include "frontend/message_buy_keys.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

int MessageSaveMe::KeysNeeded() {
    // The cap of 30 keeps the shift inside a 32-bit int: 3 gives 8 keys, -2 counts as 0 and gives
    // 1, and 40 gives 2^30.
    const int times = Modules::timeSaveMe < 0 ? 0 : (Modules::timeSaveMe > 30 ? 30 : Modules::timeSaveMe);
    return 1 << times;
}

void MessageSaveMe::StartShowMessage() {
    if (GameObject* share = butShareVideo.get()) {
        if (ButtonStatus* status = share->GetComponent<ButtonStatus>()) status->Disable();
        else if (Button* b = share->GetComponent<Button>()) b->SetInteractable(false);
    }
    DialogHelpers::SetText(textSaveMe.get(), "playSaveMe");
    DialogHelpers::SetText(textButUpVideo.get(), "menuUpVideo");
    if (Text* t = totalTextKey.get()) t->SetText(std::to_string(Modules::totalKey));
    if (Text* t = textKey.get()) t->SetText(std::to_string(KeysNeeded()));
    if (Image* ring = iconCooldown.get()) ring->SetFillAmount(1.0f);
    // The cooldown is turned into a number of steps, which FixedUpdate counts one by one.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    // With totalTime 150, step 75 leaves the ring half full, step 150 empties it, and step 151
    // runs out. A total of 0 runs out on the first step and never reaches the division.
    if (tunTime < totalTime) {
        tunTime += 1;
        if (Image* ring = iconCooldown.get())
            ring->SetFillAmount(1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime));
        return;
    }
    RunOut();
}

void MessageSaveMe::RunOut() {
    mesShow = false;
    DialogHelpers::Close(gameObject());
    DialogHelpers::EndRunAfterOffer();
}

void MessageSaveMe::ButtonSaveMeClick() {
    if (!mesShow) return;
    DialogHelpers::PlayButtonSound();
    tunTime = 0;
    // Lowered before the revival is tried, so neither the timer nor another click can end the run
    // meanwhile.
    mesShow = false;
    if (!Modules::HandleReborn()) {
        if (GameObject* buy = Modules::mesNotEnoughKey.get()) {
            DialogHelpers::Open(buy);
            if (MessageBuyKeys* keys = buy->GetComponent<MessageBuyKeys>()) keys->StartShowMessage();
        } else {
            // Nowhere to buy keys: the offer ends as if declined, so the run never stalls.
            DialogHelpers::EndRunAfterOffer();
        }
    }
    DialogHelpers::Trigger(gameObject(), "TriClose");
}

void MessageSaveMe::PanelOutsideClick() {
    if (!mesShow) return;
    RunOut();
}

void MessageSaveMe::RemapRefs(const RefRemapper& r) {
    r(iconCooldown), r(textKey), r(totalTextKey), r(butShareVideo), r(textSaveMe), r(textButUpVideo);
}

void MessageSaveMe::RegisterOperations() {
    OperationRegistry::Register<MessageSaveMe>("StartShowMessage", &MessageSaveMe::StartShowMessage);
}

}  // namespace rl
