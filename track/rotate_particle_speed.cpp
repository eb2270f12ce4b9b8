#include "track/rotate_particle_speed.h"

#include <algorithm>

#include "platform/input/input.h"

namespace rl {

float RotateParticleSpeed::AngleFor(int width, int height) const {
    const int q = height > 0 ? width / height : 0;  // the shape as a whole number: 0 on portrait screens
    const float angle = (-120.0f - numChange) + numChange * static_cast<float>(q) * 1.6666666f;
    return std::clamp(angle, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
    transform().SetLocalEulerAngles({0.0f, AngleFor(Screen::width(), Screen::height()), 0.0f});
}

}  // namespace rl
