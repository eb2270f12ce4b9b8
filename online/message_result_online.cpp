/*
 * Fills the box that ends a race from the run's totals and the race view's verdict, and banks the
 * run when its button is pressed. UpdateLanguages writes every label and leaves behind what it
 * showed in shownCoins_ and hasBonus_. Update reads those two to refresh the coin count and to
 * hold the ribbon and bonus line back while the banner is up. ButtonOkayClick saves the totals
 * before it chooses between the mystery box page and a plain reset of the main page.
 */
#include "online/message_result_online.h"

#include <cmath>

#include "core/modules.h"
#include "core/number_text.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "frontend/page_main_game.h"
#include "localization/text_case.h"
#include "online/run_effect_view_enemy.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

void MessageResultOnline::RegisterOperations() {
    OperationRegistry::Register<MessageResultOnline>("UpdateLanguages", &MessageResultOnline::UpdateLanguages);
    OperationRegistry::Register<MessageResultOnline>("ShowMessageBox", &MessageResultOnline::ShowMessageBox);
}

void MessageResultOnline::Awake() { RegisterOperations(); }

void MessageResultOnline::UpdateLanguages() {
    DialogHelpers::SetText(textButOkay.get(), "playBonusButton");
    GameObject* panel = Modules::panelViewEnemy.get();
    const RunEffectViewEnemy* race = panel ? panel->GetComponent<RunEffectViewEnemy>() : nullptr;
    // With no race view to ask, the box falls back to a win, but without a bonus line, since
    // streak also needs the view.
    const bool win = !race || race->mesWin();
    DialogHelpers::SetText(textTitle.get(), win ? "playYouWin" : "playYouLose");
    if (Image* ribbon = imageRibbon.get()) ribbon->color = win ? colorWin : colorLose;
    if (Text* t = textBonus.get()) {
        const bool streak = win && race && !race->stringTitle().empty() && race->bonusCoins() > 0;
        hasBonus_ = streak;
        t->gameObject()->SetActive(streak);
        if (streak)
            t->SetText(race->stringTitle() + "  +" + std::to_string(race->bonusCoins()) + " " +
                       DialogTexts::Get("playCoins", Modules::indexLanguage));
    }
    if (Text* t = textRival.get()) t->SetText("VS " + TextCase::Upper(Modules::nameEnemyOnline));
    if (Text* t = textScore.get()) t->SetText(WholeText(Modules::scorePlayer));
    if (Text* t = textCoins.get()) t->SetText(IntText(Modules::coinPlayer));
    shownCoins_ = Modules::coinPlayer;
}

void MessageResultOnline::Update() {
    // The shared win/lose banner says the same over the stage first: the box's title and bonus
    // line follow once it is gone, rather than showing the result twice at once.
    const GameObject* banner = Modules::panelTextEffectWinLose.get();
    const bool bannerUp = banner && banner->activeInHierarchy();
    if (Image* ribbon = imageRibbon.get()) ribbon->gameObject()->SetActive(!bannerUp);
    // This overrides the state UpdateLanguages gave the line, so hasBonus_ must be part of the
    // test or the line would show without a streak once the banner goes.
    if (Text* t = textBonus.get()) t->gameObject()->SetActive(!bannerUp && hasBonus_);
    if (Modules::coinPlayer == shownCoins_) return;
    shownCoins_ = Modules::coinPlayer;
    if (Text* t = textCoins.get()) t->SetText(IntText(Modules::coinPlayer));
}

void MessageResultOnline::ShowMessageBox() { UpdateLanguages(); }

void MessageResultOnline::ButtonOkayClick() {
    DialogHelpers::PlayButtonSound();
    Modules::CheckShowAds();
    Modules::UpdateIndexRunTerrain();
    // Strictly greater, so a run that only equals the best writes nothing.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    gameObject()->SetActive(false);
    Modules::autoTapPlay = false;
    // Boxes found on the way are opened before the menu, as after any run.
    if (Modules::totalMysteryBox >= 1) {
        // Set before OpenPage, because a successful open returns at once and nothing after it
        // runs.
        Modules::nextPageOpenBox = "ShowMenu";
        if (GameObject* stage = Modules::parentResultOnline.get()) stage->SetActive(false);
        GameObject* main = Modules::containMainGame.get();
        if (main) main->SetActive(false);
        // When the box page does not open, the main page is shown again and the code falls through
        // to ResetGame, so the player still leaves the result.
        if (Modules::OpenPage(Modules::containOpenBox)) return;
        if (main) main->SetActive(true);
    }
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}

}  // namespace rl
