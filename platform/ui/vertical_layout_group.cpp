/*
 * Measures and places the children of a vertical stack. During layout UiSystem first calls
 * PreferredHeight, if fitHeight is on, to size the element, then Arrange to write the children's
 * anchors, sizes and positions before visiting them. Both skip the same ignored children and
 * choose widths and heights alike, so the measured total matches the arranged stack.
 */
#include "platform/ui/vertical_layout_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace rl {

float VerticalLayoutGroup::PreferredHeight(float width) const {
    const GameObject* g = gameObject();
    const float inner = width - padding.left - padding.right;
    float total = padding.top + padding.bottom;
    int n = 0;
    for (size_t i = 0; i < g->childCount(); ++i) {
        const GameObject* c = g->child(i);
        if (LayoutUtility::Ignored(c)) continue;
        const RectTransform* rt = c->GetComponent<RectTransform>();
        const float w = controlChildWidth ? inner : rt->rect().width;
        total += controlChildHeight ? LayoutUtility::PreferredHeight(c, w) : rt->rect().height;
        ++n;
    }
    // Gaps lie only between children: three of height 20 with spacing 5 and no padding give 60 +
    // 10 = 70.
    if (n > 1) total += spacing * static_cast<float>(n - 1);
    return total;
}

void VerticalLayoutGroup::Arrange(const UiRect& ownRect) {
    GameObject* g = gameObject();
    const float inner = ownRect.width - padding.left - padding.right;
    float cursor = -padding.top;  // below the top edge
    for (size_t i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->child(i);
        if (LayoutUtility::Ignored(c)) continue;
        RectTransform* rt = c->GetComponent<RectTransform>();
        if (controlChildWidth) {
            rt->anchorMin.x = 0.0f;
            rt->anchorMax.x = 1.0f;
            rt->sizeDelta.x = -(padding.left + padding.right);
            // Offsets the pivot for uneven padding: left 10, right 30 and pivot 0.5 give 5 - 15 =
            // -10. In a width of 200 the child then spans 10 to 170.
            rt->anchoredPosition.x = padding.left * (1.0f - rt->pivot.x) - padding.right * rt->pivot.x;
        }
        const float w = controlChildWidth ? inner : rt->rect().width;
        const float h = controlChildHeight ? LayoutUtility::PreferredHeight(c, w) : rt->rect().height;
        rt->anchorMin.y = rt->anchorMax.y = 1.0f;
        rt->sizeDelta.y = h;
        // Places the child's top edge at the cursor: cursor -10, height 40 and pivot 0.5 give -30.
        rt->anchoredPosition.y = cursor - (1.0f - rt->pivot.y) * h;
        cursor -= h + spacing;
    }
}

}  // namespace rl
