#pragma once
// Tilts the speed-line particles (about y) to suit the screen's shape: steepest on portrait
// screens, flatter the wider the screen is.
#include "platform/core/component.h"

namespace rl {

class RotateParticleSpeed : public Behaviour<RotateParticleSpeed> {
public:
    void Update() override;
    // The angle for a screen of width × height pixels, within [-135, -110].
    float AngleFor(int width, int height) const;

private:
    float numChange = 15.0f;
};

}  // namespace rl
