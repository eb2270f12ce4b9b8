#pragma once
// Capsule collider: total `height` (caps included) along local axis `direction` (0 x, 1 y, 2 z),
// `radius` across it. A height below twice the radius makes a sphere.
#include "platform/physics/collider.h"

namespace rl {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Dims WorldDims(const glm::vec3& absScale) const override;
};

}  // namespace rl
