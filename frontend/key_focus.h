#pragma once
// Choosing a button without a pointer. A page or dialog carrying a FocusScope lets the arrow keys
// (a gamepad's D-pad and stick) walk its buttons, sliders and text fields; Enter or space (a
// gamepad's A) then presses the button in focus or starts typing in the field, and left and right
// move a slider in focus. Of the scopes shown now, the one opened last takes the keys. Nothing is in focus
// until the first arrow press, and a touch or click drops the focus again, so pointer players never
// see it. The first press picks the dialog's main button when it has one, else the button nearest
// the middle of the screen; each further press the nearest button that way. A button inside a
// scroll list is scrolled into view when it takes the focus.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Button;
class Slider;

class FocusScope : public Behaviour<FocusScope> {
public:
    Handle<Button> firstButton;  // takes the first press; none: the button nearest the middle
    std::vector<Handle<Button>> moreButtons;  // belong to it, though they live outside its object
    // On a card drawn over everything that holds the keys while it is up (a full-screen advert):
    // it stays the top scope even over pages opened under it, and hears the keys it holds.
    bool coversAll = false;

    // The scope that takes the keys now (shown, not opened in this very frame); null when none.
    static FocusScope* Top();
    // The focused button of the top scope while it is still shown and usable; null otherwise.
    static Button* Focused();
    // The object of the top scope's focused button or slider; null when none.
    static GameObject* FocusedObject();
    // Presses the top scope's focused button when root is that scope's object; false when there is
    // none (the caller then does what the key does without a focus).
    static bool PressFocusedIn(const GameObject* root);
    // Enter or space pressed a focused button this frame, so nothing else may take them.
    static bool TookConfirmThisFrame();

    Button* focused() const;
    Slider* focusedSlider() const;
    // Moves the focus one step; direction (-1, 0) left, (0, 1) up and so on.
    void Move(glm::vec2 direction);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    void SetFocus(Component* target);

    Handle<Component> target_;  // the chosen button or slider
    Handle<GameObject> ring_;  // the frame around the focused button, moved from button to button
};

}  // namespace rl
