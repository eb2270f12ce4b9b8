/*
 * Writes an owned count into a label: TotalOf maps the shop code to a counter in Modules, and
 * LoadDataNow, run at start and registered by name, turns it into text.
 */
#include "progression/buy_item_controller.h"

#include <string>

#include "core/modules.h"
#include "frontend/dialog_texts.h"
#include "platform/animation/operation_registry.h"
#include "platform/ui/text.h"

namespace rl {

// The result points at the live counter, so writing through it changes the player's stock without
// saving it.
int* BuyItemController::TotalOf(int codeItem) {
    switch (codeItem) {
        case 0: return &Modules::totalCoin;
        case 1: return &Modules::totalKey;
        case 2: return &Modules::totalSkis;
        case 4: return &Modules::totalHeadStart;
        case 5: return &Modules::totalScoreBooster;
        default: return nullptr;
    }
}

void BuyItemController::LoadDataNow() {
    Text* label = textTotal.get();
    if (!label) return;
    label->font = FontRole::A;
    label->language = -1;
    if (codeItem == 3) {
        label->SetText(DialogTexts::Get("shopUseRight", Modules::indexLanguage));
        return;
    }
    const int* total = TotalOf(codeItem);
    // An unknown code keeps the label's old text, though its font and language are already set.
    if (!total) return;
    label->SetText(DialogTexts::Get("shopTotal", Modules::indexLanguage) + " " + std::to_string(*total));
}

void BuyItemController::Start() { LoadDataNow(); }

void BuyItemController::RegisterOperations() {
    OperationRegistry::Register<BuyItemController>("LoadDataNow", &BuyItemController::LoadDataNow);
}

}  // namespace rl
