/*
 * Fills the shop page and routes its buttons. CallStart writes the totals, opens the upgrades
 * panel and has the rows reload themselves; after that the tab buttons merely swap which panel is
 * active. Leaving works by toggling the containers held in Modules, with this page's own root
 * standing in when no shop container is set. Play and Home note whether the run was over before
 * they switch pages, then let the main page reset itself if it was.
 */
#include "progression/page_shop_items.h"

#include <string>
#include <vector>

#include "core/effect_up_score.h"
#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/page_main_game.h"
#include "localization/localized_text.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/button_down_item.h"
#include "progression/button_item_buy.h"
#include "progression/button_upgrades_item.h"
#include "progression/buy_item_controller.h"
#include "progression/upgrades_controller.h"

namespace rl {
namespace {

// An unset label is skipped. The number is written as bare digits, so 12500 shows as "12500".
void SetLabel(const Handle<Text>& label, int value) {
    if (Text* t = label.get()) t->SetText(std::to_string(value));
}

}  // namespace

// This component sits on a child of the page, so without a registered container the parent is
// taken: searching from there also reaches the rows beside this object. An object without a parent
// serves as its own root.
GameObject* PageShopItems::PageRoot() const {
    if (GameObject* root = Modules::containShopItem.get()) return root;
    return gameObject()->parent() ? gameObject()->parent() : gameObject();
}

void PageShopItems::CallStart() {
    // Remembered so that Update can ignore an Escape press from this same frame.
    startedFrame_ = Time::frameCount();
    ChangeAllLanguage();
    SetLabel(textCoin, Modules::totalCoin);
    SetLabel(textKey, Modules::totalKey);
    if (Text* score = textHighScore.get()) {
        EffectUpScore* count = score->gameObject()->GetComponent<EffectUpScore>();
        // The counter is added the first time it is needed and found again on later visits, so
        // reopening the page does not stack a second one.
        if (!count) count = score->gameObject()->AddComponent<EffectUpScore>();
        count->StartEffect(Modules::totalScore);
    }
    ShowPanel(true);
    LoadAllRows();
}

void PageShopItems::ChangeAllLanguage() {
    std::vector<LocalizedText*> labels;
    PageRoot()->GetComponentsInChildren(labels, true);
    for (LocalizedText* l : labels) l->Refresh();
}

// Reloads the rows of both kinds whichever panel is open, because ShowPanel toggles activity
// without loading anything.
void PageShopItems::LoadAllRows() {
    GameObject* root = PageRoot();
    std::vector<UpgradesController*> upgrades;
    root->GetComponentsInChildren(upgrades, true);
    for (UpgradesController* u : upgrades) u->LoadDataNow();
    std::vector<BuyItemController*> totals;
    root->GetComponentsInChildren(totals, true);
    for (BuyItemController* b : totals) b->LoadDataNow();
}

// One flag drives both panels and both tab colours, so they cannot disagree: false hides the
// upgrades, shows the items and gives tabBuyItem colorTabOn.
void PageShopItems::ShowPanel(bool upgrades) {
    if (GameObject* g = panelUpgrades.get()) g->SetActive(upgrades);
    if (GameObject* g = panelBuyItem.get()) g->SetActive(!upgrades);
    if (Image* t = tabUpgrades.get()) t->color = upgrades ? colorTabOn : colorTabOff;
    if (Image* t = tabBuyItem.get()) t->color = upgrades ? colorTabOff : colorTabOn;
}

void PageShopItems::ButtonBuyItemClick() {
    DialogHelpers::PlayButtonSound();
    ShowPanel(false);
}

void PageShopItems::ButtonUpgradesClick() {
    DialogHelpers::PlayButtonSound();
    ShowPanel(true);
}

// Switches the containers and nothing else; resetting a finished run is left to the callers.
void PageShopItems::ReturnToMain() {
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (GameObject* shop = Modules::containShopItem.get()) shop->SetActive(false);
    else PageRoot()->SetActive(false);
}

void PageShopItems::ButtonPlayClick() {
    DialogHelpers::PlaySound(Modules::audioTapPlay);
    // Set before the main page is activated and called, so the request is already in place when
    // its code runs.
    Modules::autoTapPlay = true;
    // Read before ReturnToMain, so the choice below rests on the state in which the player left
    // the shop.
    const bool over = Modules::statusGame == StatusGame::over;
    ReturnToMain();
    PageMainGame* main = PageMainGame::Find();
    if (!main) return;
    if (over) main->ResetGame();
    else main->CheckTapNow();
}

void PageShopItems::ButtonGoHomeClick() {
    DialogHelpers::PlayButtonSound();
    const bool over = Modules::statusGame == StatusGame::over;
    ReturnToMain();
    if (over)
        if (PageMainGame* main = PageMainGame::Find()) main->ResetGame();
}

void PageShopItems::ButtonRankClick() {
    DialogHelpers::PlayButtonSound();
    GameObject* board = Modules::containAchievement.get();
    GameObject* camera = Modules::FindChildObject(board, "MainCamera");
    // Without the leaderboards in the scene the shop stays.
    if (!camera || !OperationRegistry::Has(camera, "CallStart")) return;
    board->SetActive(true);
    if (GameObject* shop = Modules::containShopItem.get()) shop->SetActive(false);
    else PageRoot()->SetActive(false);
    OperationRegistry::Invoke(camera, "CallStart");
}

// One key press therefore cannot both open the page and leave it. Until CallStart has run,
// startedFrame_ holds the largest 64-bit value, which matches no real frame.
void PageShopItems::Update() {
    if (Time::frameCount() != startedFrame_ && Input::GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

// A newly added Handle field has to be listed here as well, or it is left out of the remapping.
void PageShopItems::RemapRefs(const RefRemapper& r) {
    r(textCoin), r(textKey), r(textHighScore), r(panelBuyItem), r(panelUpgrades), r(tabBuyItem), r(tabUpgrades);
}

// Registers the operations of the rows and their buttons too, so one call covers the whole page.
void PageShopItems::RegisterOperations() {
    OperationRegistry::Register<PageShopItems>("CallStart", &PageShopItems::CallStart);
    OperationRegistry::Register<PageShopItems>("ChangeAllLanguage", &PageShopItems::ChangeAllLanguage);
    UpgradesController::RegisterOperations();
    BuyItemController::RegisterOperations();
    ButtonUpgradesItem::RegisterOperations();
    ButtonDownItem::RegisterOperations();
    ButtonItemBuy::RegisterOperations();
}

}  // namespace rl
