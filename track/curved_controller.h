#pragma once
// Lets the bent world wander during a run: each of the four curved-world values (sideways and
// vertical bend and bias) drifts by a randomly drawn step per physics step, scaled by the game
// speed, until it reaches one of its bounds; there a new step is drawn. Switches itself off at
// start when the curved-world setting is off.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/random.h"

namespace rl {

class CurvedController : public Behaviour<CurvedController> {
public:
    float maxXBend = 0.0f, minXBend = 0.0f, maxYBend = 0.0f, minYBend = 0.0f;
    float maxXBias = 0.0f, minXBias = 0.0f, maxYBias = 0.0f, minYBias = 0.0f;
    // Range of the change per physics step at game speed 1.
    glm::vec2 speedXBend{-0.01f, 0.01f}, speedYBend{-0.01f, 0.01f};
    glm::vec2 speedXBias{-0.01f, 0.01f}, speedYBias{-0.01f, 0.01f};

    void Start() override;
    // Only while the state is play.
    void FixedUpdate() override;

private:
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0.0f, valueYBend = 0.0f, valueXBias = 0.0f, valueYBias = 0.0f;
    // Its own stream: the look never shifts the draws the track makes from the game's seeded source.
    Random dice_{0xbe4dULL};
};

}  // namespace rl
