#pragma once
// The pause dialog: stops the game clock while shown; closing it starts the resume countdown,
// which runs on real time and lets the clock run again at its end. Home leaves the run.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class MessagePauseGame : public Behaviour<MessagePauseGame> {
public:
    Handle<GameObject> countTimeResume;  // the countdown dialog (MessageTimeCount)
    Handle<GameObject> effectCount;      // template of the animated countdown number
    Handle<GameObject> butShareVideo;    // always shown disabled
    Handle<Text> textSetting, textGoHome, textButUpVideo;

    void ShowMessageBox();
    void ButtonCloseClick();
    void ButtonHomeClick();
    void UpdateLanguages();

    void Update() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    static bool CoveredByDialog();

    bool coveredLastFrame_ = false;
    uint64_t openedFrame_ = ~uint64_t{0};  // the key press that opened the dialog does not close it too
};

}  // namespace rl
