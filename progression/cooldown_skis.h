#pragma once
// Free hoverboards on a timer: stamp "GetSkis", texts menuGetHoverboard / menuNoteHoverboard, pays "Skis".
#include "progression/cooldown_reward.h"

namespace rl {

class CooldownSkis : public Behaviour<CooldownSkis, CooldownReward> {
public:
    std::string_view StampPrefix() const override { return "GetSkis"; }
    std::string_view TitleKey() const override { return "menuGetHoverboard"; }
    std::string_view InfoKey() const override { return "menuNoteHoverboard"; }
    std::string_view RewardMarker() const override { return "Skis"; }
};

}  // namespace rl
