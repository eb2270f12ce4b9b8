/*
 * Edits one line of UTF-8 text shown by a separate Text component. At most one field holds the
 * focus, and while it does, Update feeds it committed text, then the input method's composition,
 * then the editing keys. Changes from typing pass through Edit, which stores the text, refreshes
 * the display and raises onValueChanged; moves of the caret alone pass through MoveCaret. The
 * composition is spliced in for display at the caret and is not part of text_. Caret positions are
 * byte offsets resting on the start of a character. LateUpdate then scrolls the text and places
 * the caret and underline.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rl {
namespace {

constexpr float kRepeatDelay = 0.5f;  // a held editing key starts repeating after this (real seconds)
constexpr float kRepeatEvery = 0.05f;
constexpr float kCaretHeight = 1.15f;   // of the font size
constexpr float kUnderlineGap = 0.06f;  // of the font size, from the caret's foot up to the underline
constexpr float kUnderlineThickness = 0.06f;
constexpr KeyCode kRepeatingKeys[] = {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow};

// The focus shared by all fields. It is assigned in Focus and Unfocus alone, which keep Input's
// key capture and text input flags in step with it.
Handle<InputField>& Focused() {
    static Handle<InputField> field;
    return field;
}

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte counts as the start of a
// character, which is how the functions below find boundaries.
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF included).
size_t Decode(const std::string& s, size_t at, uint32_t& code) {
    const auto lead = static_cast<unsigned char>(s[at]);
    size_t length;
    uint32_t min;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead >> 5) == 0x6) {
        length = 2, code = lead & 0x1Fu, min = 0x80;
    } else if ((lead >> 4) == 0xE) {
        length = 3, code = lead & 0x0Fu, min = 0x800;
    } else if ((lead >> 3) == 0x1E) {
        length = 4, code = lead & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop reads further bytes, so a sequence cut off by the end of the string
    // is refused.
    if (at + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[at + k]);
        if (!IsContinuation(b)) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        code = (code << 6) | (b & 0x3Fu);
    }
    // The minimum for each length refuses overlong forms: C0 80 would decode to 0, below the 0x80
    // that two bytes must reach.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Nothing a single line can show: C0 and C1 controls, DEL, the line and paragraph separators.
bool IsControl(uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}  // namespace

int InputField::CodePointCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

// Steps back over continuation bytes to the start of the character before `at`. Returns 0 at the
// beginning, and an offset past the end counts as the end.
size_t InputField::PreviousCodePoint(const std::string& text, size_t at) {
    at = std::min(at, text.size());
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

// The byte offset just after the character at `at`; stays at the end of the text once there.
size_t InputField::NextCodePoint(const std::string& text, size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Returns `text` with the acceptable part of `typed` put in at the caret, and moves `caret` past
// it. Invalid bytes and control characters are skipped, while reaching a limit ends the insertion,
// so no later, shorter character slips in after one that did not fit. A limit of 0 or less means
// none. Text already over a limit is not cut; it just takes nothing more.
std::string InputField::Inserted(const std::string& text, size_t& caret, const std::string& typed, int characterLimit,
                                 int byteLimit) {
    // A caret past the end or inside a character is pulled back to a boundary, since inserting
    // there would split the character's bytes.
    caret = std::min(caret, text.size());
    while (caret > 0 && caret < text.size() && IsContinuation(static_cast<unsigned char>(text[caret]))) --caret;
    std::string add;
    int count = CodePointCount(text);
    for (size_t i = 0; i < typed.size();) {
        uint32_t code = 0;
        const size_t length = Decode(typed, i, code);
        if (length == 0) {
            ++i;  // a stray byte: dropped, the rest still counts
            continue;
        }
        const size_t at = i;
        i += length;
        if (IsControl(code)) continue;
        if (characterLimit > 0 && count + 1 > characterLimit) break;
        // Counts whole characters: with 9 bytes present and a limit of 10, a two-byte character is
        // refused rather than halved.
        if (byteLimit > 0 && text.size() + add.size() + length > static_cast<size_t>(byteLimit)) break;
        add.append(typed, at, length);
        ++count;
    }
    std::string out = text;
    out.insert(caret, add);
    caret += add.size();
    return out;
}

std::string InputField::Appended(const std::string& text, const std::string& typed, int characterLimit,
                                 int byteLimit) {
    size_t end = text.size();
    return Inserted(text, end, typed, characterLimit, byteLimit);
}

std::string InputField::WithoutLastCharacter(const std::string& text) {
    return text.substr(0, PreviousCodePoint(text, text.size()));
}

InputField* InputField::focused() { return Focused().get(); }
bool InputField::isFocused() const { return Focused().get() == this; }

bool InputField::IsInteractable() const { return interactable && CanvasGroup::Effective(gameObject()).interactable; }

// Filters the value as if it were typed into an empty field, so limits and control characters are
// handled alike. The caret goes to the end, and onValueChanged is not raised.
void InputField::SetText(const std::string& value) {
    text_ = Appended({}, value, characterLimit, byteLimit);
    caret_ = text_.size();
    Refresh();
}

// Converts the byte offset into a count of characters, the unit that SetCaretPosition takes.
int InputField::caretPosition() const {
    int n = 0;
    for (size_t i = 0; i < caret_; ++i) n += IsContinuation(static_cast<unsigned char>(text_[i])) ? 0 : 1;
    return n;
}

// Walks forward character by character: a negative count lands at the start, one that is too large
// at the end.
void InputField::SetCaretPosition(int codePoints) {
    size_t at = 0;
    for (int i = 0; i < codePoints && at < text_.size(); ++i) at = NextCodePoint(text_, at);
    MoveCaret(at);
}

void InputField::Focus() {
    if (isFocused() || !isActiveAndEnabled() || !IsInteractable()) return;
    // The other field must let go first: its Unfocus does nothing once the shared handle has
    // changed, and run later it would switch off the capture turned on below.
    if (InputField* other = focused()) other->Unfocus();
    Focused() = Handle<InputField>(this);
    Input::SetKeysCaptured(true);
    Input::SetTextInputWanted(true);
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        const UiRect r = rt->screenRect();
        Input::SetTextInputRect({r.x, r.y, r.width, r.height});
    }
    caret_ = text_.size();
    composition_.clear();
    compositionCursor_ = 0;
    repeatKey_ = KeyCode::None;
    blinkStart_ = Time::unscaledTime();
    Refresh();
}

void InputField::Unfocus() {
    if (!isFocused()) return;
    // Cleared before Refresh, which then picks the normal colour and leaves the composition out of
    // the shown text.
    Focused() = nullptr;
    Input::SetKeysCaptured(false);
    Input::SetTextInputWanted(false);  // also drops what the input method was composing
    composition_.clear();
    compositionCursor_ = 0;
    repeatKey_ = KeyCode::None;
    Refresh();
}

bool InputField::ScriptClick(std::string& reason) {
    // A non-null result is the reason for refusing, which is passed on to the caller.
    if (const char* why = Refusal(gameObject()->activeInHierarchy(), enabled(), IsInteractable())) {
        reason = why;
        return false;
    }
    Focus();
    return true;
}

// Update compares this frame number with the current one to tell a press on this field from a
// press elsewhere.
void InputField::OnPointerDown(const PointerEventData&) { pressFrame_ = Time::frameCount(); }

void InputField::OnPointerClick(const PointerEventData& e) {
    Focus();
    // The caret goes to the character boundary nearest the tap; a composition stays where it began.
    Text* t = textComponent.get();
    RectTransform* rt = t ? t->rectTransform() : nullptr;
    // Focus may have been declined, so the state is tested again before the caret moves.
    if (!isFocused() || !composition_.empty() || !rt) return;
    // Distance from the left end of the line; textOffset_ is the alignment shift left by the last
    // PlaceText.
    const float x = rt->ScreenToLocal(e.position).x - rt->rect().x - textOffset_;
    size_t best = text_.size();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const CaretStop& stop : Stops()) {
        const float d = std::abs(stop.x - x);
        // The strict comparison keeps the earlier of two equally near stops.
        if (d < bestDistance && stop.byte <= text_.size()) best = stop.byte, bestDistance = d;
    }
    MoveCaret(best);
}

// Makes a hidden solid bar as a child of the text object, so it moves along when the text scrolls.
// It takes no raycasts, which leaves taps to the field beneath.
Image* InputField::MakeMark(const char* name, const Text& t) {
    GameObject* g = GameObject::Create(name, t.gameObject());
    g->SetLayer(Layers::NameToLayer("UI"));
    g->AddComponent<RectTransform>();
    Image* mark = g->AddComponent<Image>();
    mark->raycastTarget = false;
    mark->color = glm::vec4(glm::vec3(t.color), 1.0f);
    g->SetActive(false);
    return mark;
}

void InputField::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    // A long text scrolls inside the field, so the field clips it.
    if (!gameObject()->GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
    if (Text* t = textComponent.get()) {
        t->wrap = false;
        t->richText = false;  // typed "<color=…>" is a name, not markup
        // Remembers the authored layout, because PlaceText overwrites these values while a long
        // text scrolls and starts from them on each call.
        if (RectTransform* rt = t->rectTransform()) {
            baseAnchorMin_ = rt->anchorMin;
            baseAnchorMax_ = rt->anchorMax;
            basePivot_ = rt->pivot;
            baseSize_ = rt->sizeDelta;
            basePosition_ = rt->anchoredPosition;
        }
        baseAlign_ = t->alignH;
        // Marks that are already set are kept, so there is no second caret or underline.
        if (!caretImage_) caretImage_ = MakeMark("Caret", *t);
        if (!underline_) underline_ = MakeMark("Composition", *t);
    }
    caret_ = text_.size();
    Refresh();
}

// A disabled field must give back the key capture, as its Update no longer runs to do so.
void InputField::OnDisable() { Unfocus(); }

void InputField::RemapRefs(const RefRemapper& remap) {
    remap(textComponent), remap(placeholder), remap(targetGraphic), remap(caretImage_), remap(underline_);
    onValueChanged.RemapRefs(remap);
    onSubmit.RemapRefs(remap);
}

void InputField::Update() {
    // This frame's presses are routed first, so a press on the field is known before a press
    // anywhere else unfocuses it.
    UiSystem::Get().Tick(this);
    if (!isFocused()) return;
    // The field or a CanvasGroup may have become non-interactable while the focus was held.
    if (!IsInteractable()) return Unfocus();
    // A press that began this frame without reaching this field ends the focus. If two fingers
    // land together, one of them on the field, the focus stays.
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began && pressFrame_ != Time::frameCount()) return Unfocus();

    // Committed text goes in before the composition is read, so the new composition is shown after
    // it.
    if (!Input::inputString().empty()) {
        size_t caret = caret_;
        std::string value = Inserted(text_, caret, Input::inputString(), characterLimit, byteLimit);
        Edit(std::move(value), caret);
    }
    const std::string& composing = Input::compositionString();
    // Kept within the composition, counted in characters, because shownCaret steps that many
    // characters through it.
    const int cursor = std::clamp(Input::compositionCursor(), 0, CodePointCount(composing));
    if (composing != composition_ || cursor != compositionCursor_) {
        composition_ = composing;
        compositionCursor_ = cursor;
        blinkStart_ = Time::unscaledTime();
        Refresh();
    }
    if (Input::composedThisFrame()) {
        // The input method's keys: it deletes, moves and commits inside its composition.
        repeatKey_ = KeyCode::None;
        return;
    }
    HandleKeys();
}

// Applies editing keys with auto-repeat: a key pressed at 10.0 s acts at once, again from 10.5 s,
// then about every 0.05 s, with at most one repeat per frame. If several go down in one frame,
// each acts and the last in kRepeatingKeys is the one that repeats.
void InputField::HandleKeys() {
    const float now = Time::unscaledTime();
    bool pressed = false;
    for (KeyCode k : kRepeatingKeys)
        if (Input::GetTypingKeyDown(k)) {
            Apply(k);
            repeatKey_ = k;
            nextRepeat_ = now + kRepeatDelay;
            pressed = true;
        }
    // Releasing the repeating key stops it before another repeat can be applied.
    if (repeatKey_ != KeyCode::None && !Input::GetTypingKey(repeatKey_)) {
        repeatKey_ = KeyCode::None;
    } else if (repeatKey_ != KeyCode::None && !pressed && now >= nextRepeat_) {
        Apply(repeatKey_);
        nextRepeat_ = now + kRepeatEvery;
    }
    if (Input::GetTypingKeyDown(KeyCode::Home)) MoveCaret(0);
    if (Input::GetTypingKeyDown(KeyCode::End)) MoveCaret(text_.size());
    if (Input::GetTypingKeyDown(KeyCode::Return)) {
        // The focus is dropped before the listeners run, so a listener that focuses this or
        // another field is not undone. The text stays in place.
        Unfocus();
        onSubmit.Invoke(text_);
    } else if (Input::GetTypingKeyDown(KeyCode::Escape)) {
        Unfocus();
    }
}

void InputField::Apply(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace: {
            // At the start of the text `from` equals the caret, nothing is removed, and Edit sees
            // an unchanged value and raises no event.
            const size_t from = PreviousCodePoint(text_, caret_);
            Edit(text_.substr(0, from) + text_.substr(caret_), from);
            break;
        }
        case KeyCode::Delete: {
            // Removes the whole character after the caret, however many bytes it has; at the end
            // of the text nothing changes.
            const size_t to = NextCodePoint(text_, caret_);
            Edit(text_.substr(0, caret_) + text_.substr(to), caret_);
            break;
        }
        case KeyCode::LeftArrow: MoveCaret(PreviousCodePoint(text_, caret_)); break;
        case KeyCode::RightArrow: MoveCaret(NextCodePoint(text_, caret_)); break;
        default: break;
    }
}

// Runs the layout on each call, then shows or hides the two marks. The UI is marked dirty here
// just when a mark's visibility changes.
void InputField::LateUpdate() {
    PlaceText();
    const bool focusedNow = isFocused();
    if (Image* caret = caretImage_.get()) {
        // One cycle is twice the blink rate: at 0.5 the caret is lit for half a second, then dark
        // for half. Resetting blinkStart_ returns it to the lit half.
        const float phase = std::fmod(Time::unscaledTime() - blinkStart_, 2.0f * caretBlinkRate);
        // A rate of 0 or less means a steady caret. It is tested first because the phase is not a
        // number when the rate is 0.
        const bool show = focusedNow && (caretBlinkRate <= 0.0f || phase < caretBlinkRate);
        if (caret->gameObject()->activeSelf() != show) {
            caret->gameObject()->SetActive(show);
            UiSystem::Get().MarkDirty();
        }
    }
    if (Image* line = underline_.get()) {
        const bool show = focusedNow && !composition_.empty();
        if (line->gameObject()->activeSelf() != show) {
            line->gameObject()->SetActive(show);
            UiSystem::Get().MarkDirty();
        }
    }
}

// Moves the caret to a character boundary at or before the given byte, without raising
// onValueChanged.
void InputField::MoveCaret(size_t caret) {
    blinkStart_ = Time::unscaledTime();  // the caret stays lit while it moves
    caret = std::min(caret, text_.size());
    while (caret > 0 && caret < text_.size() && IsContinuation(static_cast<unsigned char>(text_[caret]))) --caret;
    if (caret == caret_) return;
    caret_ = caret;
    UiSystem::Get().MarkDirty();
}

void InputField::Edit(std::string value, size_t caret) {
    blinkStart_ = Time::unscaledTime();  // the caret stays lit while typing
    // An unchanged text may still carry a new caret position, but listeners are not told.
    if (value == text_) return MoveCaret(caret);
    text_ = std::move(value);
    caret_ = std::min(caret, text_.size());
    // The display is brought up to date before the listeners run, and they may in turn call
    // SetText.
    Refresh();
    onValueChanged.Invoke(text_);
}

// The stored text with the composition inserted at the caret. Without focus or composition it is
// the stored text itself.
std::string InputField::Shown() const {
    if (composition_.empty() || !isFocused()) return text_;
    std::string shown = text_;
    shown.insert(caret_, composition_);
    return shown;
}

// The caret's byte offset within Shown(). With caret_ at 3 and the composition cursor after two
// three-byte characters, it is 3 + 6 = 9.
size_t InputField::shownCaret() const {
    if (composition_.empty() || !isFocused()) return caret_;
    size_t at = 0;
    for (int i = 0; i < compositionCursor_; ++i) at = NextCodePoint(composition_, at);
    return caret_ + at;
}

// Caret positions for the shown text, measured again when the text, font size, font or language
// differs from the last measurement. The returned list is a shared member that a later call may
// refill.
const std::vector<CaretStop>& InputField::Stops() {
    Text* t = textComponent.get();
    if (!t) {
        stops_.assign(1, CaretStop{});
        return stops_;
    }
    // A negative language on the Text means the current global one. Keeping the resolved value in
    // the key makes a language switch trigger a new measurement.
    const int language = t->language >= 0 ? t->language : Text::currentLanguage();
    StopsKey& k = stopsKey_;
    if (stops_.empty() || k.text != t->text() || k.fontSize != t->fontSize || k.font != t->font ||
        k.language != language) {
        t->CaretStops(stops_);
        k = {t->text(), t->fontSize, t->font, language};
    }
    return stops_;
}

// The x of the last stop at or before a byte of the shown text, or 0 if there is none. Stopping
// early relies on the stops being ordered by byte.
float InputField::StopX(size_t shownByte) {
    float x = 0.0f;
    for (const CaretStop& stop : Stops()) {
        if (stop.byte > shownByte) break;
        x = stop.x;
    }
    return x;
}

void InputField::Refresh() {
    const std::string shown = Shown();
    if (Text* t = textComponent.get()) t->SetText(shown);
    // The placeholder also gives way to a composition that has not been committed yet.
    if (Text* p = placeholder.get()) p->gameObject()->SetActive(shown.empty());
    if (Graphic* g = targetGraphic.get()) g->color = isFocused() ? focusedColor : normalColor;
    UiSystem::Get().MarkDirty();
}

// Lays out the text within its parent, scrolling it if it is too long, and then places the marks
// relative to it. The saved layout is restored first; otherwise the widened box of one call would
// be measured as the available width in the next.
void InputField::PlaceText() {
    Text* t = textComponent.get();
    RectTransform* rt = t ? t->rectTransform() : nullptr;
    if (!rt) return;
    rt->anchorMin = baseAnchorMin_;
    rt->anchorMax = baseAnchorMax_;
    rt->pivot = basePivot_;
    rt->sizeDelta = baseSize_;
    rt->anchoredPosition = basePosition_;
    t->alignH = baseAlign_;
    UiRect parentRect;
    glm::mat3 toCanvas;
    // Resolves the authored rectangle in the parent's space, which gives the width available
    // before any widening.
    RectTransform::ParentSpace(t->gameObject()->parent(), parentRect, toCanvas);
    glm::vec2 pivotAt;
    UiRect own;
    rt->Resolve(parentRect, pivotAt, own);
    // The engine aligns the line without its trailing spaces; the caret may stand past them.
    const float inked = t->text().empty() ? 0.0f : t->PreferredSize().x;
    const float full = std::max(inked, Stops().back().x);
    const float caretAt = StopX(shownCaret());
    // Leaves room for the caret after the last character.
    const float need = full + caretWidth;
    float boxWidth = own.width;
    if (need > own.width) {
        // Too long: the text gets its own width and slides left just enough to keep the caret in
        // view while focused; unfocused it shows its beginning.
        if (!isFocused()) {
            scroll_ = 0.0f;
        } else {
            // Moves just as far as the caret requires. With a box of 100, text of 150 and caret
            // width 2, a caret at the end gives a scroll of 150 + 2 - 100 = 52; moving it to 40
            // lowers the scroll to 40.
            scroll_ = std::min(scroll_, caretAt);
            scroll_ = std::max(scroll_, caretAt + caretWidth - own.width);
        }
        // After a deletion this pulls the text back, so no more empty space than the caret needs
        // is left at the right.
        scroll_ = std::clamp(scroll_, 0.0f, need - own.width);
        const float left = pivotAt.x + own.x;
        // Anchor and pivot both go to the left edge, so the anchored x is the plain distance from
        // the parent's left side, less the scroll.
        rt->anchorMin.x = rt->anchorMax.x = 0.0f;
        rt->pivot.x = 0.0f;
        rt->sizeDelta.x = need;
        rt->anchoredPosition.x = left - parentRect.x - scroll_;
        t->alignH = TextAlignH::Left;
        boxWidth = need;
        textOffset_ = 0.0f;
    } else {
        scroll_ = 0.0f;
        // Aligned text starts inside its box: centred text 60 wide in a box of 100 begins at 20.
        // The marks and the tap position use this shift.
        textOffset_ = t->alignH == TextAlignH::Center ? (boxWidth - inked) * 0.5f
                      : t->alignH == TextAlignH::Right ? boxWidth - inked
                                                        : 0.0f;
    }
    const float height = t->fontSize * kCaretHeight;
    // Used as both anchor and pivot of the marks, so they follow the text's top, middle or bottom
    // alignment.
    const float anchorY = t->alignV == TextAlignV::Top ? 1.0f : t->alignV == TextAlignV::Bottom ? 0.0f : 0.5f;
    if (RectTransform* crt = caretImage_ ? caretImage_->rectTransform() : nullptr) {
        crt->anchorMin = crt->anchorMax = {0.0f, anchorY};
        crt->pivot = {0.0f, anchorY};
        crt->sizeDelta = {caretWidth, height};
        // Keeps the caret's full width inside the box; the inner maximum stops the upper bound
        // from falling below 0 in a very narrow one.
        crt->anchoredPosition = {std::clamp(textOffset_ + caretAt, 0.0f, std::max(0.0f, boxWidth - caretWidth)), 0.0f};
    }
    if (RectTransform* urt = underline_ ? underline_->rectTransform() : nullptr; urt && !composition_.empty()) {
        // Under the composition, just above the caret's foot.
        const float from = StopX(caret_), to = StopX(caret_ + composition_.size());
        const float thickness = std::max(1.0f, t->fontSize * kUnderlineThickness);
        urt->anchorMin = urt->anchorMax = {0.0f, anchorY};
        urt->pivot = {0.0f, anchorY};
        urt->sizeDelta = {std::max(to - from, caretWidth), thickness};
        // Measured from the anchor line. For middle alignment and font size 20, the caret is 23
        // high with its foot at -11.5; the bar, 1.2 thick, is centred at -11.5 + 1.2 + 0.6 = -9.7,
        // so its lower edge is 1.2 above the foot.
        urt->anchoredPosition = {textOffset_ + from,
                                 -anchorY * height + t->fontSize * kUnderlineGap + anchorY * thickness};
    }
}

}  // namespace rl
