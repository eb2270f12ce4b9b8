#pragma once
// A single-line text entry. A tap (or a scripted "click PATH") focuses it: its frame takes
// `focusedColor`, a blinking caret stands at the end of the text, the device's text input (on-screen
// keyboard, input methods) is asked for, and the keys belong to the field alone until it lets go.
// Typed UTF-8 text is inserted at the end (control characters and broken byte sequences dropped,
// cut at `characterLimit` code points and `byteLimit` bytes); Backspace removes one whole code point
// (held, it repeats); Enter unfocuses and fires onSubmit; Escape, a tap anywhere else, or the field
// going away unfocuses. `placeholder` shows while the text is empty. A text longer than the field
// scrolls so the caret stays in view (the field clips what it holds). At most one field is focused.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/input/clickable.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace rl {

class Graphic;
class Image;

class InputField : public Behaviour<InputField>, public PointerHandler, public Clickable {
public:
    bool interactable = true;
    Handle<Text> textComponent;  // shows the text; wrapping and rich text are turned off at Awake
    Handle<Text> placeholder;    // optional; shown while the text is empty
    Handle<Graphic> targetGraphic;  // the frame; the Graphic on the same object when empty at Awake
    glm::vec4 normalColor{1.0f};    // the frame's colour unfocused and focused
    glm::vec4 focusedColor{1.0f};
    int characterLimit = 0;  // code points; 0: none
    int byteLimit = 0;       // bytes of UTF-8 (what a server may count); 0: none
    float caretWidth = 2.5f;       // canvas units
    float caretBlinkRate = 0.53f;  // seconds per half blink, real time
    UiEvent<const std::string&> onValueChanged;  // after every edit by the player
    UiEvent<const std::string&> onSubmit;        // Enter

    const std::string& text() const { return text_; }
    // Sets the text (cleaned and cut to the limits, like typed text) without firing onValueChanged.
    void SetText(const std::string& value);
    bool isFocused() const;
    // The focused field, or null.
    static InputField* focused();
    void Focus();
    void Unfocus();
    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;

    // The text with `typed` appended as far as the limits allow (control characters and invalid
    // UTF-8 dropped), and the text without its last code point.
    static std::string Appended(const std::string& text, const std::string& typed, int characterLimit,
                                int byteLimit);
    static std::string WithoutLastCharacter(const std::string& text);
    static int CodePointCount(const std::string& text);

    bool ScriptClick(std::string& reason) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void RemapRefs(const RefRemapper& remap) override;

private:
    void Edit(std::string value);
    void Refresh();
    void PlaceText();

    std::string text_;
    Handle<Image> caret_;
    // The text's own placement and alignment, restored when a long text fits again.
    glm::vec2 baseAnchorMin_{0.0f}, baseAnchorMax_{1.0f}, basePivot_{0.5f}, baseSize_{0.0f}, basePosition_{0.0f};
    TextAlignH baseAlign_ = TextAlignH::Center;
    bool scrolled_ = false;
    uint64_t pressFrame_ = 0;
    float blinkStart_ = 0.0f;
    float backspaceHeld_ = 0.0f;
    float nextRepeat_ = 0.0f;
};

}  // namespace rl
