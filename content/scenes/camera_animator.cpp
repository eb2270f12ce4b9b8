/*
 * Builds the animator controller that places the camera: a fixed menu view, a swing, and a fixed
 * run view. TriPlay starts the swing from the menu, the swing leads on to the run state by itself,
 * and TriReset returns to the menu from any state. The tweens write the camera's local position
 * and rotation directly.
 */
#include "content/scenes/camera_animator.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "content/scenes/scene_tuning.h"
#include "platform/core/game_object.h"

namespace rl::content::scenes {
namespace {

glm::quat FromEuler(const glm::vec3& degrees) {
    // z, then x, then y, like the transform's Euler angles.
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The rotation that looks from `from` at `to` with no roll.
glm::quat LookAt(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    // Yaw counts from +z towards +x, so an offset of (3, 0, 3) gives 45 degrees. Pitch is negated
    // because a positive turn about x tips the view down.
    const float yaw = std::atan2(d.x, d.z);
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    return FromEuler(glm::degrees(glm::vec3(pitch, yaw, 0.0f)));
}

// Expects t from 0 to 1 and is flat at both ends, so the swing starts and stops gently: 0.25 gives
// 0.0625 * 2.5 = 0.156.
float Ease(float t) {
    return t * t * (3.0f - 2.0f * t);
}

void Pose(GameObject* self, const glm::vec3& position, const glm::quat& rotation) {
    self->transform().localPosition = position;
    self->transform().localRotation = rotation;
}

// The swing: around the runner's vertical axis from the menu view's bearing to straight behind,
// radius and height blended, so the camera never passes through the runner.
glm::vec3 SwingPoint(float t) {
    // The bearings are blended as plain numbers with no wrap at half a turn, so their signs decide
    // which way round the camera goes: 30 to 180 degrees passes 105 halfway, 30 to -180 passes
    // -75.
    const float a0 = std::atan2(kMenuPoint.x, kMenuPoint.z);
    const float a1 = std::atan2(kRunPoint.x, kRunPoint.z);
    const float r0 = std::hypot(kMenuPoint.x, kMenuPoint.z);
    const float r1 = std::hypot(kRunPoint.x, kRunPoint.z);
    const float a = a0 + (a1 - a0) * t;
    const float r = r0 + (r1 - r0) * t;
    return {r * std::sin(a), kMenuPoint.y + (kRunPoint.y - kMenuPoint.y) * t, r * std::cos(a)};
}

}  // namespace

AnimatorControllerPtr BuildCameraAnimator() {
    const glm::quat menuRotation = LookAt(kMenuPoint, kMenuLookAt);
    const glm::quat runRotation = FromEuler(kRunAngle);
    auto c = std::make_shared<AnimatorController>();

    AnimatorState& menu = c->AddState(kCameraMenuState);
    menu.loop = true;
    menu.length = 1.0f;
    menu.tween = [menuRotation](GameObject* self, float) { Pose(self, kMenuPoint, menuRotation); };

    AnimatorState& play = c->AddState(kCameraPlayState);
    play.length = kSwingTime;
    play.next = kCameraRunState;
    // Position and rotation share the eased time, so both leave the menu view and reach the run
    // view together, and the run state takes over without a jump.
    play.tween = [menuRotation, runRotation](GameObject* self, float t) {
        const float e = Ease(t);
        Pose(self, SwingPoint(e), glm::slerp(menuRotation, runRotation, e));
    };
    play.Event(kStartEventTime, "StartMainGame");

    AnimatorState& run = c->AddState(kCameraRunState);
    run.loop = true;
    run.length = 1.0f;
    run.tween = [runRotation](GameObject* self, float) { Pose(self, kRunPoint, runRotation); };

    c->AddTransition(kCameraMenuState, "TriPlay", kCameraPlayState);
    c->AddAnyStateTransition("TriReset", kCameraMenuState);
    return c;
}

}  // namespace rl::content::scenes
