/*
 * Handles a click that buys one single-use item with coins. ButtonClick resolves codeItem, tests
 * the coins and then the ceiling, and either pays and refreshes the displays or calls ShowMessage.
 * A message swaps objTotal for textNote until the timed ReturnValueTotal swaps them back.
 */
#include "progression/button_buy_stock_item.h"

#include <optional>
#include <string>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "progression/buy_item_controller.h"

namespace rl {
namespace {
constexpr float kMessageTime = 1.0f;

std::optional<TypeItems> KindOf(int codeItem) {
    switch (codeItem) {
        case 2: return TypeItems::hoverboard;
        case 4: return TypeItems::headStart;
        case 5: return TypeItems::scoreBooster;
        default: return std::nullopt;
    }
}
}  // namespace

int ButtonBuyStockItem::CapOf(int codeItem) {
    switch (codeItem) {
        case 2: return Modules::maxHoverboard;
        case 4: return Modules::maxHeadstart;
        case 5: return Modules::maxScorebooster;
        default: return 0;
    }
}

void ButtonBuyStockItem::Start() {
    // Taken before a message recolours the note, so ReturnValueTotal has the original colour to
    // restore.
    if (Text* note = textNote.get()) originColorNote = note->color;
}

void ButtonBuyStockItem::ButtonClick() {
    DialogHelpers::PlayButtonSound();
    const std::optional<TypeItems> kind = KindOf(codeItem);
    const int* total = BuyItemController::TotalOf(codeItem);
    // Unknown codes end here without a message. A negative cost does too, since subtracting it
    // would add coins.
    if (!kind || !total || cost < 0) return;
    // An exact amount is enough: 100 coins at a cost of 100 leave 0.
    if (Modules::totalCoin < cost) {
        ShowMessage("shopNotEnough");
        return;
    }
    if (*total >= CapOf(codeItem)) {
        ShowMessage("shopMaxNumber");
        return;
    }
    Modules::totalCoin -= cost;
    Modules::SaveCoin();
    Modules::AddStockItem(*kind, 1);  // within the ceiling, saved at once
    if (Text* coin = textCoin.get()) coin->SetText(std::to_string(Modules::totalCoin));
    // Either ancestor may be absent; the purchase then stands and only the label reload is
    // skipped.
    GameObject* row = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    if (BuyItemController* label = row ? row->GetComponent<BuyItemController>() : nullptr) label->LoadDataNow();
}

void ButtonBuyStockItem::ShowMessage(const char* key) {
    if (GameObject* g = objTotal.get()) g->SetActive(false);
    if (Text* note = textNote.get()) {
        note->font = FontRole::A;
        note->language = -1;
        note->gameObject()->SetActive(true);
        note->SetText(DialogTexts::Get(key, Modules::indexLanguage));
        note->color = colorError;
    }
    // Dropping the pending call gives a repeated message its full time instead of letting the
    // earlier timer cut it short.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", kMessageTime, [this] { ReturnValueTotal(); });
}

void ButtonBuyStockItem::ReturnValueTotal() {
    // Also covers a direct call before the timer is due, which would otherwise fire again later.
    CancelInvoke("ReturnValueTotal");
    if (GameObject* g = objTotal.get()) g->SetActive(true);
    if (Text* note = textNote.get()) {
        note->gameObject()->SetActive(false);
        note->SetText("");
        note->color = originColorNote;
    }
}

}  // namespace rl
