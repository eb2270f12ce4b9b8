#include "platform/ui/input_field.h"

#include <cmath>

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

constexpr float kRepeatDelay = 0.5f;  // a held Backspace starts repeating after this (real seconds)
constexpr float kRepeatEvery = 0.05f;
constexpr float kCaretHeight = 1.15f;  // of the font size

Handle<InputField>& Focused() {
    static Handle<InputField> field;
    return field;
}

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
    if (at + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[at + k]);
        if (!IsContinuation(b)) return 0;
        code = (code << 6) | (b & 0x3Fu);
    }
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

std::string InputField::Appended(const std::string& text, const std::string& typed, int characterLimit,
                                 int byteLimit) {
    std::string out = text;
    int count = CodePointCount(out);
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
        if (byteLimit > 0 && out.size() + length > static_cast<size_t>(byteLimit)) break;
        out.append(typed, at, length);
        ++count;
    }
    return out;
}

std::string InputField::WithoutLastCharacter(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end - 1]))) --end;
    if (end > 0) --end;  // the lead byte
    return text.substr(0, end);
}

InputField* InputField::focused() { return Focused().get(); }
bool InputField::isFocused() const { return Focused().get() == this; }

bool InputField::IsInteractable() const { return interactable && CanvasGroup::Effective(gameObject()).interactable; }

void InputField::SetText(const std::string& value) {
    text_ = Appended({}, value, characterLimit, byteLimit);
    Refresh();
}

void InputField::Focus() {
    if (isFocused() || !isActiveAndEnabled() || !IsInteractable()) return;
    if (InputField* other = focused()) other->Unfocus();
    Focused() = Handle<InputField>(this);
    Input::SetKeysCaptured(true);
    Input::SetTextInputWanted(true);
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        const UiRect r = rt->screenRect();
        Input::SetTextInputRect({r.x, r.y, r.width, r.height});
    }
    blinkStart_ = Time::unscaledTime();
    Refresh();
}

void InputField::Unfocus() {
    if (!isFocused()) return;
    Focused() = nullptr;
    Input::SetKeysCaptured(false);
    Input::SetTextInputWanted(false);
    Refresh();
}

bool InputField::ScriptClick(std::string& reason) {
    if (const char* why = Refusal(gameObject()->activeInHierarchy(), enabled(), IsInteractable())) {
        reason = why;
        return false;
    }
    Focus();
    return true;
}

void InputField::OnPointerDown(const PointerEventData&) { pressFrame_ = Time::frameCount(); }

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    // A long text scrolls inside the field, so the field clips it.
    if (!gameObject()->GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
    if (Text* t = textComponent.get()) {
        t->wrap = false;
        t->richText = false;  // typed "<color=…>" is a name, not markup
        if (RectTransform* rt = t->rectTransform()) {
            baseAnchorMin_ = rt->anchorMin;
            baseAnchorMax_ = rt->anchorMax;
            basePivot_ = rt->pivot;
            baseSize_ = rt->sizeDelta;
            basePosition_ = rt->anchoredPosition;
        }
        baseAlign_ = t->alignH;
        if (!caret_) {
            GameObject* g = GameObject::Create("Caret", t->gameObject());
            g->SetLayer(Layers::NameToLayer("UI"));
            g->AddComponent<RectTransform>();
            Image* caret = g->AddComponent<Image>();
            caret->raycastTarget = false;
            caret->color = glm::vec4(glm::vec3(t->color), 1.0f);
            caret_ = caret;
            g->SetActive(false);
        }
    }
    Refresh();
}

void InputField::OnDisable() { Unfocus(); }

void InputField::RemapRefs(const RefRemapper& remap) {
    remap(textComponent), remap(placeholder), remap(targetGraphic), remap(caret_);
    onValueChanged.RemapRefs(remap);
    onSubmit.RemapRefs(remap);
}

void InputField::Update() {
    // This frame's presses are routed first, so a press on the field is known before a press
    // anywhere else unfocuses it.
    UiSystem::Get().Tick(this);
    if (!isFocused()) return;
    if (!IsInteractable()) return Unfocus();
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began && pressFrame_ != Time::frameCount()) return Unfocus();

    if (!Input::inputString().empty()) Edit(Appended(text_, Input::inputString(), characterLimit, byteLimit));
    const float now = Time::unscaledTime();
    if (Input::GetTypingKeyDown(KeyCode::Backspace)) {
        Edit(WithoutLastCharacter(text_));
        nextRepeat_ = now + kRepeatDelay;
    } else if (Input::GetTypingKey(KeyCode::Backspace) && now >= nextRepeat_) {
        Edit(WithoutLastCharacter(text_));
        nextRepeat_ = now + kRepeatEvery;
    }
    if (Input::GetTypingKeyDown(KeyCode::Return)) {
        Unfocus();
        onSubmit.Invoke(text_);
    } else if (Input::GetTypingKeyDown(KeyCode::Escape)) {
        Unfocus();
    }
}

void InputField::LateUpdate() {
    PlaceText();
    if (Image* caret = caret_.get()) {
        const float phase = std::fmod(Time::unscaledTime() - blinkStart_, 2.0f * caretBlinkRate);
        const bool show = isFocused() && (caretBlinkRate <= 0.0f || phase < caretBlinkRate);
        if (caret->gameObject()->activeSelf() != show) {
            caret->gameObject()->SetActive(show);
            UiSystem::Get().MarkDirty();
        }
    }
}

void InputField::Edit(std::string value) {
    blinkStart_ = Time::unscaledTime();  // the caret stays lit while typing
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Text* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
    if (Graphic* g = targetGraphic.get()) g->color = isFocused() ? focusedColor : normalColor;
    UiSystem::Get().MarkDirty();
}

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
    RectTransform::ParentSpace(t->gameObject()->parent(), parentRect, toCanvas);
    glm::vec2 pivotAt;
    UiRect own;
    rt->Resolve(parentRect, pivotAt, own);
    const float width = text_.empty() ? 0.0f : t->PreferredSize().x;
    const float need = width + caretWidth;
    float boxWidth = own.width;
    if (need > own.width) {
        // Too long: the text gets its own width and slides left so its end (the caret) shows
        // while focused; unfocused it shows its beginning.
        const float left = pivotAt.x + own.x;
        rt->anchorMin.x = rt->anchorMax.x = 0.0f;
        rt->pivot.x = 0.0f;
        rt->sizeDelta.x = need;
        rt->anchoredPosition.x = left - parentRect.x - (isFocused() ? need - own.width : 0.0f);
        t->alignH = TextAlignH::Left;
        boxWidth = need;
    }
    Image* caret = caret_.get();
    RectTransform* crt = caret ? caret->rectTransform() : nullptr;
    if (!crt) return;
    const float height = t->fontSize * kCaretHeight;
    float x = width;
    if (t->alignH == TextAlignH::Center) x = (boxWidth + width) * 0.5f;
    if (t->alignH == TextAlignH::Right) x = boxWidth - caretWidth;
    const float anchorY = t->alignV == TextAlignV::Top ? 1.0f : t->alignV == TextAlignV::Bottom ? 0.0f : 0.5f;
    crt->anchorMin = crt->anchorMax = {0.0f, anchorY};
    crt->pivot = {0.0f, anchorY};
    crt->sizeDelta = {caretWidth, height};
    crt->anchoredPosition = {x, 0.0f};
}

}  // namespace rl
