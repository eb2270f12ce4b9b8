/*
 * Plays at most one sound, then schedules the object's destruction.
 */
#include "core/destroy_particle.h"

#include "core/run_feedback.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"

namespace rl {

void DestroyParticle::Start() {
    std::shared_ptr<const AudioClip> clip = sound;
    // A non-empty list replaces sound, even if the entry picked is null.
    if (!listSound.empty()) clip = listSound[static_cast<size_t>(Random::RangeInt(0, static_cast<int>(listSound.size())))];
    if (clip) RunFeedback::PlayAudioClipFree(clip, clip->name() == "EatCoin");
    if (timeMore < 0.0f) return;
    float life = timeMore;
    // With timeMore 0.5 and a duration of 2, life is 2.5.
    if (ParticleSystem* ps = gameObject()->GetComponent<ParticleSystem>()) life += ps->duration;
    Destroy(gameObject(), life);
}

}  // namespace rl
