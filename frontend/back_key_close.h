#pragma once
// The device's back key closes the dialog on top: of the dialogs carrying this component and
// shown now, the one opened last presses its close button (once per key press, never in the frame
// it opened). Dialogs with a back-key rule of their own (settings, the language list, pause) do
// not carry it.
#include <cstdint>

#include "platform/core/component.h"

namespace rl {

class Button;

class BackKeyClose : public Behaviour<BackKeyClose> {
public:
    Handle<Button> closeButton;

    // Whether a dialog carrying this component is shown and was not opened in this very frame
    // (pages underneath leave the back key to it).
    static bool AnyOpen();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    uint64_t openedFrame_ = 0;
    uint64_t openedOrder_ = 0;  // larger: opened later, so on top
};

}  // namespace rl
