/*
 * Resets the font to its base size before measuring, so a shorter new text can grow back.
 */
#include "content/ui/fit_label_width.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rl::content::ui {

void FitLabelWidth::LateUpdate() {
    Text* label = gameObject()->GetComponent<Text>();
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!label || !rt) return;
    if (done_ && label->text() == fitted_) return;
    if (baseSize <= 0.0f) baseSize = label->fontSize;
    label->wrap = false;
    label->fontSize = baseSize;
    const float width = rt->size().x, needed = label->PreferredSize().x;
    // A line needing 200 in a width of 150 gets 0.75 of the base size; below 0.4 the shrinking
    // stops.
    if (needed > width && needed > 0.0f) label->fontSize = baseSize * std::max(0.4f, width / needed);
    fitted_ = label->text();
    done_ = true;
}

}  // namespace rl::content::ui
