/*
 * Tells a layout group whether to skip a child and how tall it is at a given width, keeping no
 * state and treating a disabled LayoutElement, group or Text as absent.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

namespace rl {

bool LayoutUtility::Ignored(const GameObject* object) {
    if (!object || !object->activeSelf() || !object->GetComponent<RectTransform>()) return true;
    const LayoutElement* le = object->GetComponent<LayoutElement>();
    return le && le->enabled() && le->ignoreLayout;
}

float LayoutUtility::PreferredHeight(const GameObject* object, float width) {
    if (!object) return 0.0f;
    float minimum = 0.0f;
    if (const LayoutElement* le = object->GetComponent<LayoutElement>(); le && le->enabled()) {
        // Zero counts as set. The minimum still wins: preferred 40 with minimum 60 gives 60.
        if (le->preferredHeight >= 0.0f) return std::max(le->preferredHeight, le->minHeight);
        // An unset minimum of -1 becomes 0, so it has no effect on the heights measured below.
        minimum = std::max(0.0f, le->minHeight);
    }
    if (const auto* g = object->GetComponent<VerticalLayoutGroup>(); g && g->enabled())
        return std::max(minimum, g->PreferredHeight(width));
    if (Text* t = object->GetComponent<Text>(); t && t->enabled()) return std::max(minimum, t->PreferredHeight(width));
    if (const RectTransform* rt = object->GetComponent<RectTransform>()) return std::max(minimum, rt->rect().height);
    return minimum;
}

}  // namespace rl
