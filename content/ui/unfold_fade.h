#pragma once
// Fades a shop row's details in as the row unfolds: the graphic's alpha follows the row's layout
// height from foldedHeight (hidden) to unfoldedHeight (shown). The details sit on the row's bottom
// edge, so they slide down with it instead of needing a clip.
#include "platform/core/component.h"

namespace rl::content::ui {

class UnfoldFade : public Behaviour<UnfoldFade> {
public:
    float foldedHeight = 80.0f;
    float unfoldedHeight = 160.0f;

    void LateUpdate() override;
};

}  // namespace rl::content::ui
