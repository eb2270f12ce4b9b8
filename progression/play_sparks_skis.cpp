/*
 * Restarts one side's sparks: stopping before playing lets a new scrape cut into the previous one.
 */
#include "progression/play_sparks_skis.h"

#include "platform/render/particle_system.h"

namespace rl {

void PlaySparksSkis::PlayParticle(bool leftSide) {
    ParticleSystem* p = (leftSide ? parLeft : parRight).get();
    if (!p) return;
    p->Stop();
    p->Play();
}

}  // namespace rl
