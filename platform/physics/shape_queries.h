#pragma once
// Exact point, ray and box tests against one collider shape in its own frame (centre at the
// origin, capsule along Dims::axis). Queries use these instead of Bullet's margin-rounded casts.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/bounds.h"
#include "platform/physics/collider.h"

namespace rl::shape_queries {

// Distance from a local point to the shape's surface; 0 inside.
float Distance(const Collider::Dims& d, const glm::vec3& p);
// Ray entry: origin outside the shape, unit direction; fills t (<= maxT) and the outward normal.
bool Ray(const Collider::Dims& d, const glm::vec3& o, const glm::vec3& dir, float maxT, float& t, glm::vec3& normal);
// World box of the shape placed at `position` with `rotation`.
Bounds WorldBounds(const Collider::Dims& d, const glm::vec3& position, const glm::quat& rotation);

}  // namespace rl::shape_queries
