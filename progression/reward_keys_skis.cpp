/*
 * Grants the bonus named by itemBonusViewAds, drawing a random amount from that bonus's own range;
 * a name other than these two grants nothing.
 */
#include <glm/glm.hpp>

#include "core/modules.h"
#include "platform/core/random.h"

namespace rl {
namespace {
int Draw(glm::vec2 range) { return Random::RangeInt(RoundToInt(range.x), RoundToInt(range.y)); }
}  // namespace

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        AddStockItem(TypeItems::hoverboard, Draw(numberSkisBonus));
    } else if (itemBonusViewAds == "Key") {
        AddStockItem(TypeItems::key, Draw(numberKeyBonus));
    }
}

}  // namespace rl
