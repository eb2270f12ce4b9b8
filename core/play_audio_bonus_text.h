#pragma once
// Plays audioBonusText through the sound pool every time its object is switched on (bonus texts).
#include "platform/core/component.h"

namespace rl {

class PlayAudioBonusText : public Behaviour<PlayAudioBonusText> {
public:
    void OnEnable() override;
};

}  // namespace rl
