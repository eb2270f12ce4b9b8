/*
 * Adds up frame time and derives from its phase which lamp object is active, switching a lamp only
 * when its state differs.
 */
#include "content/pursuer/police_lights.h"

#include <cmath>

#include "platform/core/time.h"

namespace rl::content::pursuer {

void PoliceLights::Update() {
    clock_ += Time::deltaTime();
    // With a period of 0.5, red is lit for the first 0.25 s; a period of zero or below keeps red
    // on.
    const bool red = period <= 0.0f || std::fmod(clock_, period) < period * 0.5f;
    if (GameObject* r = lampRed.get(); r && r->activeSelf() != red) r->SetActive(red);
    if (GameObject* b = lampBlue.get(); b && b->activeSelf() == red) b->SetActive(!red);
}

}  // namespace rl::content::pursuer
