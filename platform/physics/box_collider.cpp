#include "platform/physics/box_collider.h"

namespace rl {

Collider::Dims BoxCollider::WorldDims(const glm::vec3& absScale) const {
    Dims d;
    d.kind = Dims::Kind::Box;
    // Flat boxes stay usable: Bullet needs a positive thickness.
    d.halfExtents = glm::max(glm::abs(size) * absScale * 0.5f, glm::vec3(1e-4f));
    return d;
}

}  // namespace rl
