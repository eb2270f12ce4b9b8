#pragma once
// A pooled pickup effect: a sound and the particle systems of its direct children. The first
// child's system tells whether the effect is still playing.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace rl {

class PlayParticle : public Behaviour<PlayParticle> {
public:
    std::shared_ptr<const AudioClip> audioPlay;

    // Plays the sound through the shared sound pool (coin pitch with isCoins) and starts the
    // particle system of every direct child.
    void Play(bool isCoins = false);
    // Whether the first child's particle system is playing (false without one).
    bool IsPlay() const;
};

}  // namespace rl
