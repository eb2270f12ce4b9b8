/*
 * Hands the camera from the menu animator to a smoothed follow of the runner. CheckDoneAnimation
 * polls until the animator reaches its run state, then switches it off and sets mesStartFollow,
 * from which point LateUpdate moves the camera; CallStart undoes this and polls again.
 * SetPointAngle interrupts the follow for a fixed shot by clearing allowFollow. Angles are
 * smoothed from angleNow_ rather than from the transform, so code that turns the camera has to
 * keep the two in step, as ApplyAngles does.
 */
#include "runner/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/modules.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "runner/hero_controller.h"

namespace rl {

namespace {

constexpr float kCheckPeriod = 0.1f;
constexpr float kMaxTrailAbove = 4.0f;  // units the camera may lag above its place as the runner drops
Handle<CameraController> gMain;

// Euler angles as small plain numbers (-180, 180], so smoothing never takes the long way round.
glm::vec3 Unwrap(const glm::vec3& degrees) {
    glm::vec3 r = degrees;
    for (int i = 0; i < 3; ++i) {
        // The remainder keeps its sign and stays within one turn, so a single correction is
        // enough: 350 becomes -10, -190 becomes 170, and -180 becomes 180.
        r[i] = std::fmod(r[i], 360.0f);
        if (r[i] > 180.0f) r[i] -= 360.0f;
        if (r[i] <= -180.0f) r[i] += 360.0f;
    }
    return r;
}

}  // namespace

CameraController* CameraController::Main() { return gMain.get(); }

// A critically damped spring whose decay approximates exp(-x). The caller must pass the same
// velocity variable each frame, as the motion's speed lives there between calls. From rest at 0
// toward 10, with smoothTime 0.2 and a step of 0.02, x is 0.2 and decay about 0.82, so the value
// moves to about 0.17 and the velocity becomes about 16.4. A zero step returns early, which also
// protects the division by deltaTime below.
float CameraController::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: arriving stops the motion.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // The output has just been set to the target, so this is zero.
        velocity = (output - target) / deltaTime;
    }
    return output;
}

// Each axis is damped on its own, with its own part of the velocity.
glm::vec3 CameraController::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                       float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

void CameraController::Awake() {
    gMain = this;
    angleNow_ = Unwrap(transform().localEulerAngles());
    RegisterInspector();
}

void CameraController::Start() {
    gMain = this;
    // Kept so that CallStart can bring back the normal smoothing after SetPointAngle has replaced
    // it.
    originTimeFollow = timeFollow;
    allowFollow = true;
}

void CameraController::OnEnable() {
    // Clearing first leaves a single polling chain, even if the camera is enabled repeatedly.
    CancelInvoke();
    Invoke("CheckDoneAnimation", kCheckPeriod, [this] { CheckDoneAnimation(); });
}

void CameraController::OnDisable() { CancelInvoke(); }

// The cancel comes first so that a check left from the previous run cannot take the camera over
// early. With mesStartFollow false, LateUpdate leaves the transform to the animator.
void CameraController::CallStart() {
    CancelInvoke();
    deltaPoint = glm::vec3(0.0f);
    deltaAngle = glm::vec3(0.0f);
    allowFollow = true;
    mesStartFollow = false;
    velocityPoint = velocityRotate = glm::vec3(0.0f);
    ResetPointAngle();
    timeFollow = originTimeFollow;
    // The menu belongs to the animator again; re-enabling it starts it in its menu state.
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetEnabled(true);
    Invoke("CheckDoneAnimation", kCheckPeriod, [this] { CheckDoneAnimation(); });
}

// Schedules itself again until the animator is in the awaited state. A camera without an animator
// starts following at the first check.
void CameraController::CheckDoneAnimation() {
    auto* animator = gameObject()->GetComponent<Animator>();
    if (animator && !animator->IsName("CameraMenuRun")) {
        Invoke("CheckDoneAnimation", kCheckPeriod, [this] { CheckDoneAnimation(); });
        return;
    }
    objectFollow = Modules::mainCharacter;
    // Switched off so that the animator and LateUpdate do not both write the transform.
    if (animator) animator->SetEnabled(false);
    // From here on originPoint serves as the offset from the runner.
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    // The animator turned the transform without updating angleNow_, so it is read afresh;
    // otherwise the first smoothed frame would jump to a stale angle.
    angleNow_ = Unwrap(transform().localEulerAngles());
    velocityPoint = velocityRotate = glm::vec3(0.0f);
    mesStartFollow = true;
}

void CameraController::ResetPointAngle() {
    transform().localPosition = originPoint;
    ApplyAngles(originAngle);
}

// Cuts to a fixed local place and angle and holds them for timeStay. The velocities are cleared so
// that the follow does not resume with speed from before the cut.
void CameraController::SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().localPosition = newPoint;
    ApplyAngles(newAngle);
    velocityPoint = velocityRotate = glm::vec3(0.0f);
    Invoke("StartAllowFollow", timeStay, [this] { StartAllowFollow(); });
}

// Yaw and roll stay as they are. While the follow is active, the next LateUpdate smooths on from
// this pitch.
void CameraController::SetPitch(float degrees) {
    angleNow_.x = degrees;
    ApplyAngles(angleNow_);
}

void CameraController::ApplyAngles(const glm::vec3& degrees) {
    angleNow_ = degrees;
    transform().SetLocalEulerAngles(degrees);
}

void CameraController::LateUpdate() {
    if (!mesStartFollow || !allowFollow) return;
    GameObject* followed = objectFollow.get();
    if (!followed) return;
    const glm::vec3 at = followed->transform().position();
    glm::vec3 offset = deltaPoint;
    const glm::vec3 angleOffset = deltaAngle;
    const HeroController* hero = followed->GetComponent<HeroController>();
    const bool flight = Modules::useJumper || Modules::useRocket || Modules::useCable;
    // Under a roof (no head start allowed) the camera climbs less than the runner so it stays inside.
    if (!flight && Modules::statusGame != StatusGame::flyScene && !(hero && hero->hideMeshBonus) &&
        !Modules::allowUseHoverbike) {
        // The runner's height is measured from the upper level, or from heightUnder once he is
        // below it. With ground 0, numConver 2 and the runner at 3, the offset drops by 1.5, so
        // the camera rises 1.5 instead of 3. From heightMaxAllow above the ground the full offset
        // applies.
        const float ground = at.y < heightBasic ? heightUnder : heightBasic;
        if (at.y < ground + heightMaxAllow) offset.y = deltaPoint.y - (at.y - ground) / numConver;
    }
    const float dt = Time::deltaTime();
    glm::vec3 next = SmoothDamp(transform().position(), at + offset, velocityPoint, timeFollow, dt);
    // A runner dropping fast (the end of a flight) would fall out of the bottom of the picture
    // behind a smoothly lagging camera: the camera may trail above its place only so far.
    if (next.y > at.y + offset.y + kMaxTrailAbove) {
        // With the camera's place at height 5 it is held at 9 or lower.
        next.y = at.y + offset.y + kMaxTrailAbove;
        // Removes any upward speed, which would push against the limit, and keeps a downward one
        // so the descent stays smooth.
        velocityPoint.y = std::min(velocityPoint.y, 0.0f);
    }
    transform().SetPosition(next);
    // Brought into the same range as angleNow_ before the offset is added, so a runner angle of
    // 350 is approached as -10.
    const glm::vec3 target = Unwrap(followed->transform().eulerAngles()) + angleOffset;
    ApplyAngles(SmoothDamp(angleNow_, target, velocityRotate, timeFollow, dt));
}

void CameraController::RegisterInspector() {
    static bool done = false;
    if (done) return;
    done = true;
    Inspector::RegisterPrefix("camera", [](std::string_view field) -> std::optional<nlohmann::json> {
        static constexpr std::string_view kFields[] = {"position",   "x",           "y",          "z",
                                                       "angles",     "timeFollow",  "originTimeFollow",
                                                       "following",  "allowFollow", "deltaPoint", "objectFollow"};
        // An unknown name gives no answer, while a known one without a camera gives a JSON null. A
        // new field has to be added to this list as well as to the chain below.
        if (std::find(std::begin(kFields), std::end(kFields), field) == std::end(kFields)) return std::nullopt;
        CameraController* c = Main();
        if (!c) return nlohmann::json(nullptr);
        const glm::vec3 p = c->transform().position();
        if (field == "position") return nlohmann::json::array({p.x, p.y, p.z});
        if (field == "x") return p.x;
        if (field == "y") return p.y;
        if (field == "z") return p.z;
        if (field == "angles") return nlohmann::json::array({c->angleNow_.x, c->angleNow_.y, c->angleNow_.z});
        if (field == "timeFollow") return c->timeFollow;
        if (field == "originTimeFollow") return c->originTimeFollow;
        if (field == "following") return c->mesStartFollow;
        if (field == "allowFollow") return c->allowFollow;
        if (field == "deltaPoint") return nlohmann::json::array({c->deltaPoint.x, c->deltaPoint.y, c->deltaPoint.z});
        // objectFollow is the one listed name left at this point.
        GameObject* o = c->objectFollow.get();
        return o ? nlohmann::json(o->name) : nlohmann::json(nullptr);
    });
}

}  // namespace rl
