#pragma once
// A one-shot effect: plays a sound when it starts (a random one of listSound when given) and,
// unless timeMore is negative, destroys its object once its particles are done plus timeMore s.
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace rl {

class DestroyParticle : public Behaviour<DestroyParticle> {
public:
    std::shared_ptr<const AudioClip> sound;
    std::vector<std::shared_ptr<const AudioClip>> listSound;
    float timeMore = 0.0f;  // extra seconds before the object goes; < 0: never

    void Start() override;
};

}  // namespace rl
