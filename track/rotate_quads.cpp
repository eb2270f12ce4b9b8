/*
 * Multiplies a small z turn onto the right of the rotation each fixed step, keeping the spin
 * local.
 */
#include "track/rotate_quads.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/time.h"

namespace rl {

void RotateQuads::FixedUpdate() {
    Transform& t = transform();
    t.localRotation = t.localRotation * glm::angleAxis(glm::radians(speedRotate * Time::deltaTime()), glm::vec3(0, 0, 1));
}

}  // namespace rl
