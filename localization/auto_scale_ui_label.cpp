/*
 * Sizes a background rectangle from the character count of a label. Start has to run first: it
 * finds the label and records the margin, and Update does nothing until both the label and the
 * background are there.
 */
#include "localization/auto_scale_ui_label.h"

#include "platform/core/game_object.h"

namespace rl {
namespace {

RectTransform* RectOf(Component* c) { return c ? c->gameObject()->GetComponent<RectTransform>() : nullptr; }

}  // namespace

size_t AutoScaleUILabel::CharacterCount(std::string_view text) {
    size_t count = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx, so the mask leaves 0x80; the three bytes of
    // "中" count once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes belong to the character before
    return count;
}

void AutoScaleUILabel::Start() {
    Text* label = gameObject()->GetComponent<Text>();
    if (!label) label = gameObject()->GetComponentInChildren<Text>();
    text_ = Handle<Text>(label);
    RectTransform* back = background.get();
    RectTransform* own = RectOf(label);
    if (back && own) deltaWidth = back->size().x - own->size().x;
}

void AutoScaleUILabel::Update() {
    RectTransform* back = background.get();
    Text* label = text_.get();
    if (!back || !label) return;
    // With the default values, 10 characters give 100 + 10 × 7 = 170, and a deltaWidth of 20
    // leaves the label 150.
    const float width = widthStart + static_cast<float>(CharacterCount(label->text())) * widthPerUnit;
    back->SetWidth(width);
    if (RectTransform* own = RectOf(label)) own->SetWidth(width - deltaWidth);
}

}  // namespace rl
