#include "online/message_result_online.h"

#include <cmath>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/page_main_game.h"
#include "localization/text_case.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/text.h"

namespace rl {

void MessageResultOnline::RegisterOperations() {
    OperationRegistry::Register<MessageResultOnline>("UpdateLanguages", &MessageResultOnline::UpdateLanguages);
    OperationRegistry::Register<MessageResultOnline>("ShowMessageBox", &MessageResultOnline::ShowMessageBox);
}

void MessageResultOnline::Awake() { RegisterOperations(); }

void MessageResultOnline::UpdateLanguages() {
    DialogHelpers::SetText(textButOkay.get(), "playBonusButton");
    DialogHelpers::SetText(textTitle.get(), "playYouWin");
    if (Text* t = textRival.get()) t->SetText("VS " + TextCase::Upper(Modules::nameEnemyOnline));
    if (Text* t = textScore.get()) t->SetText(std::to_string(std::llround(Modules::scorePlayer)));
    if (Text* t = textCoins.get()) t->SetText(std::to_string(Modules::coinPlayer));
    shownCoins_ = Modules::coinPlayer;
}

void MessageResultOnline::Update() {
    if (Modules::coinPlayer == shownCoins_) return;
    shownCoins_ = Modules::coinPlayer;
    if (Text* t = textCoins.get()) t->SetText(std::to_string(Modules::coinPlayer));
}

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
