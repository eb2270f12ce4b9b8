#pragma once
// The animation events of a dialog: "DeactiveBox" switches the dialog off at the end of its closing
// animation, "PlayAudioShow" plays the dialog sound at the start of its opening animation.
#include "platform/core/component.h"

namespace rl {

class DeactiveMessageBox : public Behaviour<DeactiveMessageBox> {
public:
    DeactiveMessageBox();
    void DeactiveBox();
    void PlayAudioShow();
    static void RegisterOperations();
};

}  // namespace rl
