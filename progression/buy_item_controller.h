#pragma once
// One "owned" label of the shop: "Total: N" for the count of codeItem (0 coins, 1 keys,
// 2 hoverboards, 4 head starts, 5 score boosters); the mystery box (3) has no count and reads
// "Use right after purchase".
#include "platform/core/component.h"

namespace rl {

class Text;

class BuyItemController : public Behaviour<BuyItemController> {
public:
    int codeItem = 0;
    Handle<Text> textTotal;

    void LoadDataNow();
    // The owned count of a code; null for the mystery box and unknown codes.
    static int* TotalOf(int codeItem);

    void Start() override;
    void RemapRefs(const RefRemapper& r) override { r(textTotal); }
    static void RegisterOperations();
};

}  // namespace rl
