/*
 * Rewrites the colours of an already built mesh as a two-colour ramp, placing each vertex by where
 * it lies between the mesh's own lowest and highest coordinate.
 */
#include "platform/ui/gradient.h"

#include <algorithm>
#include <limits>

namespace rl {

void Gradient::ModifyMesh(UiMesh& mesh) {
    if (mesh.vertices.empty()) return;
    const int axis = direction == Direction::Vertical ? 1 : 0;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const UiVertex& v : mesh.vertices) {
        lo = std::min(lo, v.position[axis]);
        hi = std::max(hi, v.position[axis]);
    }
    // A mesh with no extent along the axis would otherwise divide by zero.
    const float span = hi - lo > 1e-6f ? hi - lo : 1.0f;
    for (UiVertex& v : mesh.vertices) {
        // With offset 0.25 the top vertex gets 1 - 0.25 = 0.75, so its vertical t is 0.25.
        const float up = std::clamp((v.position[axis] - lo) / span - offset, 0.0f, 1.0f);  // 0 at the bottom / left
        const float t = axis == 1 ? 1.0f - up : up;  // vertical ramps start at the top
        const glm::vec4 g = glm::mix(color1, color2, t);
        if (blend == Blend::Override)
            v.color = glm::vec4(glm::vec3(g), v.color.a * g.a);
        else
            v.color *= g;
    }
}

}  // namespace rl
