#pragma once
// A single-line text entry. A tap (or a scripted "click PATH") focuses it: its frame takes
// `focusedColor`, a blinking caret shows, the device's text input (on-screen keyboard, input
// methods) is asked for, and the keys belong to the field alone until it lets go. Focusing puts the
// caret at the end; a tap on the text puts it at the nearest character boundary. Left and Right move
// it by one code point, Home and End to the ends; Backspace and Delete remove the code point before
// and after it (these four repeat while held). Typed UTF-8 text is inserted at the caret (control
// characters and broken byte sequences dropped, cut at `characterLimit` code points and `byteLimit`
// bytes). While the input method composes, its composition is drawn underlined at the caret; it is
// not part of text() and counts toward no limit until it is committed, and the keys are the input
// method's meanwhile. Enter unfocuses and fires onSubmit; Escape, a tap anywhere else, or the field
// going away unfocuses. `placeholder` shows while the field shows nothing. A text longer than the
// field scrolls so the caret stays in view (the field clips what it holds). At most one field is
// focused.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/input/clickable.h"
#include "platform/input/input.h"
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
    // Sets the text (cleaned and cut to the limits, like typed text) without firing onValueChanged;
    // the caret goes to its end.
    void SetText(const std::string& value);
    // The caret, in code points from the start of text(); set, it is kept inside the text.
    int caretPosition() const;
    void SetCaretPosition(int codePoints);
    // The input method's composition the focused field shows at its caret (empty when none).
    const std::string& composition() const { return composition_; }
    bool isFocused() const;
    // The focused field, or null.
    static InputField* focused();
    void Focus();
    void Unfocus();
    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;

    // The text with `typed` inserted at byte `caret` (moved back to a code point boundary) as far
    // as the limits allow, control characters and invalid UTF-8 dropped; `caret` ends after what
    // went in. Appended inserts at the end.
    static std::string Inserted(const std::string& text, size_t& caret, const std::string& typed, int characterLimit,
                                int byteLimit);
    static std::string Appended(const std::string& text, const std::string& typed, int characterLimit,
                                int byteLimit);
    // The text without its last code point.
    static std::string WithoutLastCharacter(const std::string& text);
    // The byte offset of the code point boundary before and after byte `at` (0 and the size at the ends).
    static size_t PreviousCodePoint(const std::string& text, size_t at);
    static size_t NextCodePoint(const std::string& text, size_t at);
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
    void Edit(std::string value, size_t caret);
    void MoveCaret(size_t caret);
    // One press (or repeat) of an editing key.
    void Apply(KeyCode key);
    void HandleKeys();
    void Refresh();
    void PlaceText();
    // What the Text shows: the text with the composition at the caret while focused.
    std::string Shown() const;
    size_t shownCaret() const;
    // Caret stops of what the Text shows, measured again only when that or its font changed.
    const std::vector<CaretStop>& Stops();
    float StopX(size_t shownByte);
    Image* MakeMark(const char* name, const Text& t);

    std::string text_;
    size_t caret_ = 0;  // bytes into text_, always on a code point boundary
    std::string composition_;
    int compositionCursor_ = 0;  // code points into composition_
    Handle<Image> caretImage_;
    Handle<Image> underline_;  // under the composition
    std::vector<CaretStop> stops_;
    struct StopsKey {
        std::string text;
        float fontSize = -1.0f;
        FontRole font = FontRole::A;
        int language = -1;
    } stopsKey_;
    float scroll_ = 0.0f;      // how far a long text is slid left, canvas units
    float textOffset_ = 0.0f;  // where the text starts in the Text's rect (alignment), canvas units
    // The text's own placement and alignment, restored when a long text fits again.
    glm::vec2 baseAnchorMin_{0.0f}, baseAnchorMax_{1.0f}, basePivot_{0.5f}, baseSize_{0.0f}, basePosition_{0.0f};
    TextAlignH baseAlign_ = TextAlignH::Center;
    uint64_t pressFrame_ = 0;
    float blinkStart_ = 0.0f;
    KeyCode repeatKey_ = KeyCode::None;  // the editing key held down, repeating after a delay
    float nextRepeat_ = 0.0f;
};

}  // namespace rl
