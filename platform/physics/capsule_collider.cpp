/*
 * Converts a capsule's local radius and height into world sizes for a given scale.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace rl {

Collider::Dims CapsuleCollider::WorldDims(const glm::vec3& absScale) const {
    Dims d;
    d.kind = Dims::Kind::Capsule;
    d.axis = std::clamp(direction, 0, 2);
    const float along = absScale[d.axis];
    const float across = std::max(absScale[(d.axis + 1) % 3], absScale[(d.axis + 2) % 3]);
    d.radius = std::max(std::fabs(radius) * across, 1e-4f);
    // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5; shorter capsules stop at 0.
    d.halfHeight = std::max(std::fabs(height) * along * 0.5f - d.radius, 0.0f);
    return d;
}

}  // namespace rl
