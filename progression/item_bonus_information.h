#pragma once
// On each mystery-box reward template: which reward it is (0 coins, 1 keys, 2 hoverboards, 3 head
// starts, 4 score boosters), which name and explanation to show, and the range its amount is drawn from.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class ItemBonusInformation : public Behaviour<ItemBonusInformation> {
public:
    int codeItem = 0;
    int indexInfo = 0;                // item of otherNameItemBonus / otherInfoItemBonus
    glm::vec2 valueItem{0.0f, 0.0f};  // lowest and highest amount

    // A uniform draw between the lowest and the highest amount, both included, to the nearest integer.
    int DrawAmount() const;
};

}  // namespace rl
