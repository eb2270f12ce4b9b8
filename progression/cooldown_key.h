#pragma once
// Free keys on a timer: stamp "GetKey", texts menuGetKeys / menuNoteKeys, pays "Key".
#include "progression/cooldown_reward.h"

namespace rl {

class CooldownKey : public Behaviour<CooldownKey, CooldownReward> {
public:
    std::string_view StampPrefix() const override { return "GetKey"; }
    std::string_view TitleKey() const override { return "menuGetKeys"; }
    std::string_view InfoKey() const override { return "menuNoteKeys"; }
    std::string_view RewardMarker() const override { return "Key"; }
};

}  // namespace rl
