#pragma once
// Sphere collider of `radius` around `center`; the object's largest scale axis scales it.
#include "platform/physics/collider.h"

namespace rl {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    Dims WorldDims(const glm::vec3& absScale) const override;
};

}  // namespace rl
