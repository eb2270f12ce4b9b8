#pragma once
// World position, rotation and lossy scale of a transform in one walk up its parent chain.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rl {

class Transform;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Composes translation, rotation and scale from the root down (no shear, like lossyScale()).
Pose WorldPose(const Transform& t);
// The pose of `child` under a parent whose world pose is known.
Pose ChildPose(const Pose& parent, const Transform& child);

}  // namespace rl
