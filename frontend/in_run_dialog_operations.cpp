/*
 * Gathers the registration calls of the in-run dialogs and pages in one place. They are static, so
 * the names can be registered before any of these components is constructed. A new component whose
 * operations are called by name needs its line here, unless it registers them elsewhere.
 */
#include "frontend/in_run_dialog_operations.h"

#include "core/run_feedback.h"
#include "frontend/deactive_message_box.h"
#include "frontend/message_buy_keys.h"
#include "frontend/message_pause_game.h"
#include "frontend/message_rate.h"
#include "frontend/message_save_me.h"
#include "frontend/page_high_score.h"
#include "frontend/run_effect_panel.h"
#include "frontend/text_loading.h"
#include "frontend/update_count_time.h"

namespace rl {

void InRunDialogOperations::Register() {
    DeactiveMessageBox::RegisterOperations();
    MessagePauseGame::RegisterOperations();
    UpdateCountTime::RegisterOperations();
    MessageSaveMe::RegisterOperations();
    MessageBuyKeys::RegisterOperations();
    MessageRate::RegisterOperations();
    RunEffectPanel::RegisterOperations();
    PageHighScore::RegisterOperations();
    TextLoading::RegisterOperations();
}

}  // namespace rl
