#pragma once
// The race result backdrop's colours (on parentResultOnline): background and glow materials take
// the win or the loss colours.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace rl {

class ColorBGWinLose : public Behaviour<ColorBGWinLose> {
public:
    MaterialPtr matBackground, matGlow;
    glm::vec4 winBackground{0.16f, 0.55f, 0.25f, 1.0f}, loseBackground{0.55f, 0.16f, 0.16f, 1.0f};
    glm::vec4 winGlow{0.6f, 1.0f, 0.5f, 1.0f}, loseGlow{1.0f, 0.55f, 0.45f, 1.0f};

    void SetColor(bool winStatus);
};

}  // namespace rl
