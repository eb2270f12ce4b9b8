#pragma once
// On a hoverboard template: the sparks of one side, restarted from the beginning when the board
// scrapes a wall on that side.
#include "platform/core/component.h"

namespace rl {

class ParticleSystem;

class PlaySparksSkis : public Behaviour<PlaySparksSkis> {
public:
    Handle<ParticleSystem> parLeft, parRight;

    // Stops that side's sparks and plays them again from the start; nothing without them.
    void PlayParticle(bool leftSide);

    void RemapRefs(const RefRemapper& r) override { r(parLeft), r(parRight); }
};

}  // namespace rl
