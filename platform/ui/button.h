#pragma once
// A pressable element: a tap released over it calls onClick, when it is interactable (its own flag
// and every CanvasGroup above it). While held it shows a pressed look (tinted darker and slightly
// smaller); when not interactable it shows the disabled tint; in key focus it pulses larger.
// Scripted runs press it through Clickable ("click PATH"). Listeners bound to a target follow
// Instantiate: a copied button calls the copied target when the target is inside the copied tree
// (see UiEvent).
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/input/clickable.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_event.h"

namespace rl {

class Graphic;
class RectTransform;

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    glm::vec4 disabledColor{0.62f, 0.62f, 0.62f, 0.6f};
    float fadeDuration = 0.06f;  // seconds of real time
};

class Button : public Behaviour<Button>, public PointerHandler, public Clickable {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // tinted; the Graphic on the same object when empty at Awake
    ColorBlock colors;
    float pressedScale = 0.94f;     // the pressed look also shrinks the button a little
    bool keyFocusable = true;       // false: the arrow keys pass it by (an invisible tap area)
    Handle<RectTransform> focusArea;  // what the key focus frames (none: the button itself)
    UiEvent<> onClick;

    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool isPressed() const { return pressed_; }
    // Chosen with the keys or a gamepad (frontend/key_focus.h): it then breathes a little larger.
    // `grow` false: it keeps its size (a row in a scroll list would outgrow its window).
    void SetFocused(bool on, bool grow = true) {
        focused_ = on;
        focusGrows_ = grow;
    }
    bool isFocused() const { return focused_; }

    // Runs the click listeners now, as a completed tap would; false (with a reason) when the button
    // is inactive, disabled or not interactable.
    bool ScriptClick(std::string& reason) override;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapRefs(const RefRemapper& remap) override;

private:
    void ApplyLook(bool instant);
    bool pressed_ = false;
    bool focused_ = false;
    bool focusGrows_ = true;
    glm::vec4 tint_{1.0f};
    float scale_ = 1.0f;
};

}  // namespace rl
