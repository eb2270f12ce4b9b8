#pragma once
// The coin "BUY" button of a single-use item row in the shop (hoverboards, head starts, score
// boosters: codes 2, 4, 5 as in BuyItemController): one more item for `cost` coins, both counts
// saved at once. Short of coins it reads "Not enough coin", at the item's ceiling (maxHoverboard,
// maxHeadstart, maxScorebooster) "Maximum number", for 1 s in colorError, and nothing changes.
// Coins are tested first, as on the upgrade rows. Reloads the BuyItemController on its grandparent.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Text;

class ButtonBuyStockItem : public Behaviour<ButtonBuyStockItem> {
public:
    int codeItem = 4;
    int cost = 0;
    Handle<GameObject> objTotal;  // hidden while a message shows
    Handle<Text> textNote, textCoin;
    glm::vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 originColorNote{1.0f};

    void ButtonClick();
    void ReturnValueTotal();
    bool messageShown() const { return IsInvoking("ReturnValueTotal"); }
    // The ceiling of a code's count; 0 for codes that cannot be bought here.
    static int CapOf(int codeItem);

    void Start() override;
    void RemapRefs(const RefRemapper& r) override { r(objTotal), r(textNote), r(textCoin); }

private:
    void ShowMessage(const char* key);
};

}  // namespace rl
