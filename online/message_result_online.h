#pragma once
// The race result box (resultOnlineBox): shown after a won race with the runner's win pose; its
// button banks the run (best score, coins) and goes back to the menu.
#include "platform/core/component.h"

namespace rl {

class Text;

class MessageResultOnline : public Behaviour<MessageResultOnline> {
public:
    Handle<Text> textButOkay;
    Handle<Text> textTitle;   // "YOU WIN!"
    Handle<Text> textRival;   // the beaten rival
    Handle<Text> textScore;   // the run's score
    Handle<Text> textCoins;   // the run's coins

    // The texts in the current language, with the run's score and coins and the rival's name.
    void UpdateLanguages();
    void ShowMessageBox();
    // Adverts, the track position, a new best score, the run's coins; then the menu.
    void ButtonOkayClick();

    // Registers "UpdateLanguages" and "ShowMessageBox"; repeatable.
    static void RegisterOperations();
    void Awake() override;
    // Coins still landing after the race was won keep the shown count right.
    void Update() override;
    void RemapRefs(const RefRemapper& r) override {
        r(textButOkay);
        r(textTitle);
        r(textRival);
        r(textScore);
        r(textCoins);
    }

private:
    int shownCoins_ = -1;
};

}  // namespace rl
