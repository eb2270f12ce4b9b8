/*
 * Draws a reward amount by rounding a uniform float, so in a range of 1 to 3 the amount 2 comes up
 * about twice as often as 1 or 3.
 */
#include "progression/item_bonus_information.h"

#include "platform/core/random.h"

namespace rl {

int ItemBonusInformation::DrawAmount() const {
    return RoundToInt(Random::RangeFloat(valueItem.x, valueItem.y));
}

}  // namespace rl
