/*
 * Starts a pickup effect, its sound and its children's particle systems together, and reports
 * whether it is still running.
 */
#include "track/play_particle.h"

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "track/track_hooks.h"

namespace rl {

void PlayParticle::Play(bool isCoins) {
    TrackHooks::PlayAudioClipFree(audioPlay, isCoins);
    GameObject* self = gameObject();
    for (size_t i = 0; i < self->childCount(); ++i)
        if (ParticleSystem* ps = self->child(i)->GetComponent<ParticleSystem>()) ps->Play();
}

bool PlayParticle::IsPlay() const {
    const GameObject* self = gameObject();
    if (self->childCount() == 0) return false;
    // Other children are not asked, so a longer system among them does not keep the effect counted
    // as playing.
    const ParticleSystem* ps = self->child(0)->GetComponent<ParticleSystem>();
    return ps && ps->isActiveAndEnabled() && ps->isPlaying();
}

}  // namespace rl
