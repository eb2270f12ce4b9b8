#pragma once
// A run-start item button on the HUD (a copy of the main page's template under containButtonBuy,
// named after its item): a tap during play uses one owned head start (the hoverbike takes off) or
// score booster (the multiplier goes up by one); the count is saved and shown in the child
// "Number", and the button closes ("TriClose") when none is left. With none left a tap does
// nothing. The head start works only while hoverbikes are allowed; in the tutorial only at its
// head-start step, which ends the tutorial, and the score booster not at all.
#include <string>

#include "core/type_items.h"
#include "platform/core/component.h"

namespace rl {

class ButtonItemBuy : public Behaviour<ButtonItemBuy> {
public:
    std::string codeItem;  // "headStart" or "scoreBooster"

    void ClickButton();
    // Pushes the button with the same code under containButtonBuy off the screen (downwards).
    void AddForeDown();
    // Hides the tutorial panel and lets the main page show the missions and challenge.
    void RemoveGuide();

    static void RegisterOperations();

    // The count follows the stock when it changes elsewhere (one picked up on the track).
    void LateUpdate() override;

private:
    void UseOne(int& total, void (*save)(), TypeItems kind);
    int shown_ = -1;
};

}  // namespace rl
