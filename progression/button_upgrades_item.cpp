/*
 * A purchase compares the coins with the row's price and then either raises and saves the level or
 * shows a short message. ShowMessage and ReturnValueTotal are a pair: the first swaps the level
 * bar for the note, the second swaps it back, normally by timer. The level is changed through a
 * pointer from UpgradesController, and the controller two parents above the button reloads the row
 * afterwards.
 */
#include "progression/button_upgrades_item.h"

#include <string>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "progression/upgrades_controller.h"

namespace rl {
namespace {
constexpr float kMessageTime = 1.0f;
}

void ButtonUpgradesItem::Start() {
    // This has to happen before the first message recolours the note; until then the stored colour
    // is plain white.
    if (Text* note = textNote.get()) originColorNote = note->color;
}

void ButtonUpgradesItem::ButtonClick() {
    if (Text* note = textNote.get()) {
        note->font = FontRole::A;
        note->language = -1;
    }
    DialogHelpers::PlayButtonSound();
    int* level = UpgradesController::LevelOf(codeItem);
    // Without a level for this code the click ends after its sound, before coins are touched.
    if (!level) return;
    GameObject* row = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    UpgradesController* controller = row ? row->GetComponent<UpgradesController>() : nullptr;
    // The price is the one the player reads; a row not yet filled in is priced afresh, never free.
    const Text* cost = textCost.get();
    const int price = cost && !cost->text().empty()
                          ? Modules::IntParseFast(cost->text())
                          : UpgradesController::PriceAfter(*level, controller ? controller->maxCost : 256000.0f);
    if (Modules::totalCoin < price) {
        ShowMessage("shopNotEnough");
    } else if (*level < Modules::maxLevelItem) {
        *level += 1;
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        if (Text* coin = textCoin.get()) coin->SetText(std::to_string(Modules::totalCoin));
        UpgradesController::SaveLevel(codeItem);
        // The next click takes its price from the row's text, so the row is reloaded as soon as
        // the level has changed.
        if (controller) controller->LoadDataNow();
    } else {
        ShowMessage("shopMaxLevel");
    }
}

void ButtonUpgradesItem::ShowMessage(const char* key) {
    if (GameObject* bar = progressBox.get()) bar->SetActive(false);
    if (Text* note = textNote.get()) {
        note->gameObject()->SetActive(true);
        note->SetText(DialogTexts::Get(key, Modules::indexLanguage));
        note->color = colorError;
    }
    // The older timer is dropped so that a repeated failure gets its full second: a second click
    // after 0.8 s keeps the message until 1.8 s.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", kMessageTime, [this] { ReturnValueTotal(); });
}

void ButtonUpgradesItem::ReturnValueTotal() {
    // When this is called directly, the pending timer must go too, because messageShown() reports
    // whether it is still waiting.
    CancelInvoke("ReturnValueTotal");
    if (GameObject* bar = progressBox.get()) bar->SetActive(true);
    if (Text* note = textNote.get()) {
        note->gameObject()->SetActive(false);
        note->SetText("");
        note->color = originColorNote;
    }
}

void ButtonUpgradesItem::RemapRefs(const RefRemapper& r) { r(progressBox), r(textCost), r(textNote), r(textCoin); }

void ButtonUpgradesItem::RegisterOperations() {
    OperationRegistry::Register<ButtonUpgradesItem>("ButtonClick", &ButtonUpgradesItem::ButtonClick);
    OperationRegistry::Register<ButtonUpgradesItem>("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
}

}  // namespace rl
