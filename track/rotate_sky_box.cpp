#include "track/rotate_sky_box.h"

#include <cmath>

#include "core/modules.h"
#include "platform/core/time.h"

namespace rl {

void RotateSkyBox::Update() {
    if (Modules::reducedEffect > 1 || !myMatSky) return;
    // Wrapped to a turn, so the angle keeps its precision however long the game runs.
    myMatSky->SetFloat("_Rotation", std::fmod(static_cast<float>(Time::time()) * speed, 360.0f));
}

}  // namespace rl
