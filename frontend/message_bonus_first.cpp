/*
 * Closes the dialog first, then runs the game over through Modules, and plays the button sound
 * last.
 */
#include "frontend/message_bonus_first.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "platform/core/game_object.h"

namespace rl {

void MessageBonusFirst::ButtonCloseBox() {
    DialogHelpers::Close(gameObject());
    Modules::HandleGameOver();
    DialogHelpers::PlayButtonSound();
}

}  // namespace rl
