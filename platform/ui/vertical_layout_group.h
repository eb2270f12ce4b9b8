#pragma once
// Stacks the active children from the top, each at its preferred height (LayoutUtility), with
// padding and spacing; children stretch to the width unless controlChildWidth is off. With
// fitHeight the element's own height becomes the stack's total (the content of a scroll view).
// Runs during the UI layout pass, before the children are placed.
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace rl {

class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup> {
public:
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };
    Padding padding;
    float spacing = 0.0f;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool fitHeight = false;

    // Padding plus the children's preferred heights and the spacing between them.
    float PreferredHeight(float width) const;
    // Positions the children inside `ownRect` (this element's rectangle).
    void Arrange(const UiRect& ownRect);
};

}  // namespace rl
