#pragma once
// Widens a label's background with its text: every frame the background becomes widthStart plus
// widthPerUnit per character of the label on this object, and the label keeps the margin it had
// inside the background when it started.
#include <cstddef>
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rl {

class AutoScaleUILabel : public Behaviour<AutoScaleUILabel> {
public:
    float widthStart = 100.0f;
    float widthPerUnit = 7.0f;
    Handle<RectTransform> background;  // the rectangle whose width follows the text

    // Characters as the player sees them counted: one per code point, not per UTF-8 byte.
    static size_t CharacterCount(std::string_view text);

    void Start() override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override { r(background), r(text_); }

private:
    Handle<Text> text_;       // the label on this object (or below it)
    float deltaWidth = 0.0f;  // background width − label width, taken at start
};

}  // namespace rl
