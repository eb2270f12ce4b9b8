#pragma once
// The race result box (resultOnlineBox): shown after a won race with the runner's win pose; its
// button banks the run (best score, coins) and goes back to the menu.
#include "platform/core/component.h"

namespace rl {

class Text;

class MessageResultOnline : public Behaviour<MessageResultOnline> {
public:
    Handle<Text> textButOkay;

    // The button's text in the current language.
    void UpdateLanguages();
    void ShowMessageBox();
    // Adverts, the track position, a new best score, the run's coins; then the menu.
    void ButtonOkayClick();

    // Registers "UpdateLanguages" and "ShowMessageBox"; repeatable.
    static void RegisterOperations();
    void Awake() override;
    void RemapRefs(const RefRemapper& r) override { r(textButOkay); }
};

}  // namespace rl
