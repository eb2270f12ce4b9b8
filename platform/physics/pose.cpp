/*
 * Builds a world pose by recursing to the root; scales multiply per axis, so local x 2 under
 * parent scale 3 lands 6 along the parent's rotated x.
 */
#include "platform/physics/pose.h"

#include "platform/core/transform.h"

namespace rl {

Pose ChildPose(const Pose& parent, const Transform& child) {
    Pose p;
    p.position = parent.position + parent.rotation * (parent.scale * child.localPosition);
    p.rotation = parent.rotation * child.localRotation;
    p.scale = parent.scale * child.localScale;
    return p;
}

Pose WorldPose(const Transform& t) {
    const Transform* parent = t.parent();
    return ChildPose(parent ? WorldPose(*parent) : Pose{}, t);
}

}  // namespace rl
