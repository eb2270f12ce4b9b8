#pragma once
// Overrides the size a layout group gives this element (negative: not set).
#include "platform/core/component.h"

namespace rl {

class LayoutElement : public Behaviour<LayoutElement> {
public:
    float preferredHeight = -1.0f;
    float preferredWidth = -1.0f;
    float minHeight = -1.0f;
    bool ignoreLayout = false;  // the group leaves this element where it is
};

}  // namespace rl
