/*
 * Offers a second try at a revival: opening it puts the price and the keys held on the main page,
 * apply tries the revival again, and cancel or a failed try ends the run.
 */
#include "frontend/message_buy_keys.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/message_save_me.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

void MessageBuyKeys::StartShowMessage() {
    if (PageMainGame* page = PageMainGame::Find()) {
        page->UpdateNeedKeys(MessageSaveMe::KeysNeeded());
        page->UpdateKeys();
    }
}

void MessageBuyKeys::ButtonApply() {
    DialogHelpers::Close(gameObject());
    // The dialog is already closed here, so a failed try ends the run instead of offering again.
    if (!Modules::HandleReborn()) {
        DialogHelpers::EndRunAfterOffer();
        DialogHelpers::PlayButtonSound();
    }
}

void MessageBuyKeys::ButtonCancel() {
    DialogHelpers::Close(gameObject());
    DialogHelpers::EndRunAfterOffer();
    DialogHelpers::PlayButtonSound();
}

void MessageBuyKeys::RegisterOperations() {
    OperationRegistry::Register<MessageBuyKeys>("StartShowMessage", &MessageBuyKeys::StartShowMessage);
}

}  // namespace rl
