/*
 * Spins an object while startStatus is set; StartRotate and StopRotate flip that flag and are
 * registered by name, so they can also be run through the operation registry.
 */
#include "track/rotate_z_models.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/operation_registry.h"
#include "platform/core/time.h"

namespace rl {

RotateZModels::RotateZModels() { RegisterOperations(); }

void RotateZModels::RegisterOperations() {
    // The constructor of each instance comes here, and the flag lets just the first one register.
    static bool done = false;
    if (done) return;
    done = true;
    OperationRegistry::Register<RotateZModels>("StartRotate", &RotateZModels::StartRotate);
    OperationRegistry::Register<RotateZModels>("StopRotate", &RotateZModels::StopRotate);
}

void RotateZModels::StartRotate() { startStatus = true; }

void RotateZModels::StopRotate() {
    startStatus = false;
    transform().SetLocalEulerAngles(originAngle);
}

void RotateZModels::FixedUpdate() {
    if (!startStatus) return;
    Transform& t = transform();
    t.localRotation = t.localRotation * glm::angleAxis(glm::radians(speedRotate * Time::deltaTime()), glm::vec3(0, 0, 1));
}

}  // namespace rl
