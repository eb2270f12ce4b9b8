/*
 * Computes the bend on the CPU and packs the same parameters for shaders: bend -2, bias 20 and
 * distance 70 give -2 * 0.001 * 50 * 50 = -5.
 */
#include "platform/render/curved_world.h"

#include <algorithm>

namespace rl {

glm::vec2 CurvedWorld::Offset(float distance) {
    if (!enabled) return glm::vec2(0.0f);
    const float dx = std::max(0.0f, distance - xBias), dy = std::max(0.0f, distance - yBias);
    return {xBend * kBendScale * dx * dx, yBend * kBendScale * dy * dy};
}

glm::vec4 CurvedWorld::ShaderParameters() {
    if (!enabled) return glm::vec4(0.0f);
    return {xBend * kBendScale, yBend * kBendScale, xBias, yBias};
}

void CurvedWorld::Reset() {
    enabled = true;
    xBend = yBend = xBias = yBias = 0.0f;
}

}  // namespace rl
