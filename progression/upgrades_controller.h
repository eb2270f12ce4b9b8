#pragma once
// One upgrade row of the shop: the level bar (fill = level / maxLevelItem) and the price of the
// next level, 250 × 2^(level + 1) coins, never above maxCost. Codes: 0 jetpack, 1 super sneakers,
// 2 coin magnet, 3 2x multiplier, 4 hoverbike, 5 hoverboard. Sits on the row, the grandparent of
// its buy button (ButtonUpgradesItem reloads it there).
#include "platform/core/component.h"

namespace rl {

class Image;
class Text;

class UpgradesController : public Behaviour<UpgradesController> {
public:
    int codeItem = 0;
    Handle<Image> progressBox;  // the level bar's fill
    Handle<Text> textCost;      // the price, a plain number
    Handle<Text> textNote;      // messages (hidden while the bar shows)
    float maxCost = 256000.0f;
    // At the top level the price group gives way to the "MAX" mark (both optional).
    Handle<GameObject> objPrice, objMax;

    // Shows the row's price and level.
    void LoadDataNow();

    // The shared level of an upgrade code; null for a code outside 0..5.
    static int* LevelOf(int codeItem);
    // Saves that level through its own save call (SaveLevelRocket …); nothing for an unknown code.
    static void SaveLevel(int codeItem);
    // The price of the level after `level`: 250 × 2^(level + 1), limited to maxCost.
    static int PriceAfter(int level, float maxCost = 256000.0f);

    void Start() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();
};

}  // namespace rl
