#pragma once
// Box collider: `size` along the object's local axes, around `center`.
#include "platform/physics/collider.h"

namespace rl {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    glm::vec3 size{1.0f};

    Dims WorldDims(const glm::vec3& absScale) const override;
};

}  // namespace rl
