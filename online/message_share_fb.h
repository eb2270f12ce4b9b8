#pragma once
// The share dialog of the main page: sharing the game unlocks the hero codeHeroReward once.
#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class MessageShareFB : public Behaviour<MessageShareFB> {
public:
    Handle<Text> textTitle, textNote, textButton;

    void StartShowMessage();
    // Shares (Modules::ClickShareFB) and closes.
    void ButtonShareClick();
    void ButtonCloseClick();

    static void RegisterOperations();
    void Awake() override { RegisterOperations(); }
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textNote), r(textButton); }
};

}  // namespace rl
