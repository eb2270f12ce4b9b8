#include "content/ui/unfold_fade.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

namespace rl::content::ui {

void UnfoldFade::LateUpdate() {
    const LayoutElement* row = gameObject()->GetComponentInParent<LayoutElement>();
    Graphic* g = gameObject()->GetComponent<Graphic>();
    if (!row || !g || unfoldedHeight <= foldedHeight) return;
    const float k = (row->preferredHeight - foldedHeight) / (unfoldedHeight - foldedHeight);
    // Eased so the text reads only once most of the room is there.
    const float t = std::clamp(k, 0.0f, 1.0f);
    g->SetAlpha(t * t);
}

}  // namespace rl::content::ui
