#pragma once
// The share dialog of the main page: sharing the game unlocks the hero codeHeroReward once.
// Its share button is greyed while no login could be asked for (no social service) and the
// player is not logged in; it comes alive once the service has an address.
#include "platform/core/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rl {

class MessageShareFB : public Behaviour<MessageShareFB> {
public:
    Handle<Text> textTitle, textNote, textButton;
    Handle<Button> buttonShare;

    void StartShowMessage();
    // Shares (Modules::ClickShareFB) and closes.
    void ButtonShareClick();
    void ButtonCloseClick();

    static void RegisterOperations();
    void Awake() override { RegisterOperations(); }
    void Update() override;
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textNote), r(textButton), r(buttonShare); }
};

}  // namespace rl
