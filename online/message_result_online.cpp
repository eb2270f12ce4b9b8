#include "online/message_result_online.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/text.h"

namespace rl {

void MessageResultOnline::RegisterOperations() {
    OperationRegistry::Register<MessageResultOnline>("UpdateLanguages", &MessageResultOnline::UpdateLanguages);
    OperationRegistry::Register<MessageResultOnline>("ShowMessageBox", &MessageResultOnline::ShowMessageBox);
}

void MessageResultOnline::Awake() { RegisterOperations(); }

void MessageResultOnline::UpdateLanguages() { DialogHelpers::SetText(textButOkay.get(), "playBonusButton"); }

void MessageResultOnline::ShowMessageBox() { UpdateLanguages(); }

void MessageResultOnline::ButtonOkayClick() {
    DialogHelpers::PlayButtonSound();
    Modules::CheckShowAds();
    Modules::UpdateIndexRunTerrain();
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    gameObject()->SetActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

}  // namespace rl
