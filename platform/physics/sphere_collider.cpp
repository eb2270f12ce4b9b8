/*
 * Sizes the sphere for physics; fabs accepts a negative radius, and the floor of 1e-4 keeps it
 * from reaching zero.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace rl {

Collider::Dims SphereCollider::WorldDims(const glm::vec3& absScale) const {
    Dims d;
    d.kind = Dims::Kind::Sphere;
    const float s = std::max({absScale.x, absScale.y, absScale.z});
    d.radius = std::max(std::fabs(radius) * s, 1e-4f);
    return d;
}

}  // namespace rl
