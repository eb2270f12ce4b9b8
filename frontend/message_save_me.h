#pragma once
// The save-me offer after a crash: a ring empties over timeCooldown seconds of physics steps (it
// stands still with the game clock); revive for 2^timeSaveMe keys, or the run ends.
#include "platform/core/component.h"
#include "platform/ui/text.h"
#include "platform/ui/image.h"

namespace rl {

class MessageSaveMe : public Behaviour<MessageSaveMe> {
public:
    Handle<Image> iconCooldown;
    Handle<Text> textKey, totalTextKey;
    int timeCooldown = 3;
    bool mesShow = false;
    int totalTime = 0, tunTime = 0;
    Handle<GameObject> butShareVideo;
    Handle<Text> textSaveMe, textButUpVideo;

    void StartShowMessage();
    void ButtonSaveMeClick();
    void PanelOutsideClick();

    // Keys the next revival costs: 2^timeSaveMe (clamped so it never overflows).
    static int KeysNeeded();

    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    void RunOut();
};

}  // namespace rl
