#pragma once
// The keys of the dialog on top. Of the dialogs carrying this component and shown now, the one
// opened last takes the key: the device's back key (Escape, a gamepad's B) presses its close
// button, Enter or space (a gamepad's A) its main button. Once per key press, never in the frame
// the dialog opened. Dialogs with a back-key rule of their own (settings, the language list,
// pause) do not carry it.
#include <cstdint>

#include "platform/core/component.h"

namespace rl {

class Button;

class DialogKeys : public Behaviour<DialogKeys> {
public:
    Handle<Button> closeButton;    // pressed by the back key; none: the back key does nothing here
    Handle<Button> confirmButton;  // pressed by Enter or space; none: they do nothing here

    // Whether a dialog carrying this component is shown and was not opened in this very frame
    // (pages underneath leave the keys to it).
    static bool AnyOpen();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override;
};

}  // namespace rl
