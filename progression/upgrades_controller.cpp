/*
 * Ties an item code to one of six shared levels in Modules and shows that level in a shop row.
 * LevelOf hands out a pointer to the shared value itself, so a write through it takes effect at
 * once, while storing it needs a separate SaveLevel call.
 */
#include "progression/upgrades_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/modules.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

int* UpgradesController::LevelOf(int codeItem) {
    switch (codeItem) {
        case 0: return &Modules::levelUpgradeRocket;
        case 1: return &Modules::levelUpgradePower;
        case 2: return &Modules::levelUpgradeMagnet;
        case 3: return &Modules::levelUpgradeXPoint;
        case 4: return &Modules::levelUpgradeCable;
        case 5: return &Modules::levelUpgradeSkis;
        default: return nullptr;
    }
}

// The codes must stay in step with LevelOf, or one item's level would change while another's is
// saved.
void UpgradesController::SaveLevel(int codeItem) {
    switch (codeItem) {
        case 0: Modules::SaveLevelRocket(); break;
        case 1: Modules::SaveLevelPower(); break;
        case 2: Modules::SaveLevelMagnet(); break;
        case 3: Modules::SaveLevelXPoint(); break;
        case 4: Modules::SaveLevelCable(); break;
        case 5: Modules::SaveLevelSkis(); break;
        default: break;
    }
}

// Level 0 costs 250 × 2 = 500 and level 3 costs 4000; level 9 reaches 256000, where the default
// cap holds all higher levels. The cap is applied before the conversion to int, so the huge
// doubles of high levels are not converted.
int UpgradesController::PriceAfter(int level, float maxCost) {
    // In doubles: a level read from a tampered save must not overflow the shift.
    const double price = 250.0 * std::pow(2.0, std::clamp(level, -1, 60) + 1);
    return static_cast<int>(std::min(price, static_cast<double>(maxCost)));
}

void UpgradesController::LoadDataNow() {
    const int* level = LevelOf(codeItem);
    if (!level) return;
    if (Text* cost = textCost.get()) cost->SetText(std::to_string(PriceAfter(*level, maxCost)));
    // Level 3 of 6 fills half the bar. The lower bound of 1 keeps a zero maximum from dividing by
    // zero.
    if (Image* bar = progressBox.get())
        bar->SetFillAmount(static_cast<float>(*level) / static_cast<float>(std::max(1, Modules::maxLevelItem)));
    // A level beyond the maximum also counts as top.
    const bool top = *level >= Modules::maxLevelItem;
    if (GameObject* g = objPrice.get()) g->SetActive(!top);
    if (GameObject* g = objMax.get()) g->SetActive(top);
}

void UpgradesController::Start() {
    LoadDataNow();
    if (Text* note = textNote.get()) note->gameObject()->SetActive(false);
}

void UpgradesController::RemapRefs(const RefRemapper& r) { r(progressBox), r(textCost), r(textNote), r(objPrice), r(objMax); }

void UpgradesController::RegisterOperations() {
    OperationRegistry::Register<UpgradesController>("LoadDataNow", &UpgradesController::LoadDataNow);
}

}  // namespace rl
