/*
 * Moves a road section through three timed phases: sag, spring-back and, after a random pause, the
 * drop. A hero contact starts the sequence, Update advances whichever phase flag is set, and the
 * delayed StartTrap call sets the last one. OnEnable rewinds everything so that a reused piece
 * starts afresh.
 */
#include "track/bonus_road_down.h"

#include <algorithm>

#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace rl {

namespace {
void MoveY(GameObject* obj, float dy) {
    if (!obj) return;
    glm::vec3 p = obj->transform().position();
    p.y += dy;
    obj->transform().SetPosition(p);
}
}  // namespace

void BonusRoadDown::OnEnable() {
    statusRun = false;
    // A drop still pending from the earlier use would otherwise fire on the re-shown section.
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0.0f;
    startRunStart = startRunEnd = startRunTrap = false;
    // A section that dropped on an earlier use of the piece comes back to its place.
    if (GameObject* section = parentTran.get(); section && hasHome_) section->transform().localPosition = homeLocal_;
    hasHome_ = false;
}

void BonusRoadDown::OnCollisionEnter(const Collision& collision) {
    if (statusRun) return;
    // A failed chance leaves statusRun false, so a later contact can draw again.
    if (Random::RangeInt(0, 100) >= percentPlay) return;
    const GameObject* other = collision.collider ? collision.collider->gameObject() : collision.gameObject;
    static const int heroLayer = Layers::NameToLayer("ZQR-Hero");
    if (!other || other->layer() != heroLayer) return;
    statusRun = true;
    if (GameObject* section = parentTran.get()) {
        // Saved in local space, so it still fits after the parent piece has been moved elsewhere.
        homeLocal_ = section->transform().localPosition;
        hasHome_ = true;
    }
    runStart = 0.0f;
    startRunStart = true;
}

void BonusRoadDown::StartTrap() {
    runTrap = 0.0f;
    startRunTrap = true;
}

void BonusRoadDown::Update() {
    const float dt = Time::deltaTime();
    GameObject* section = parentTran.get();
    if (startRunStart) {
        // With the default values the sag is 16 * 0.2 = 3.2 units and the spring-back 8 * 0.4 =
        // 3.2 units, which returns the section to its height.
        if (runStart < timeDownStart) {
            // The last step is cut to the phase's length, so the sag and the spring-back cancel out.
            const float step = std::min(dt, timeDownStart - runStart);
            MoveY(section, -speedDownStart * step);
            runStart += step;
        } else {
            startRunStart = false;
            runEnd = 0.0f;
            startRunEnd = true;
        }
    } else if (startRunEnd) {
        if (runEnd < timeDownEnd) {
            const float step = std::min(dt, timeDownEnd - runEnd);
            MoveY(section, speedDownEnd * step);
            runEnd += step;
        } else {
            startRunEnd = false;
            // No phase flag is set during the pause, so Update leaves the section still until
            // StartTrap runs.
            Invoke("StartTrap", Random::RangeFloat(timeFall.x, timeFall.y), [this] { StartTrap(); });
        }
    } else if (startRunTrap) {
        if (runTrap < timeDownTrap) {
            const float step = std::min(dt, timeDownTrap - runTrap);
            MoveY(section, -speedDownTrap * step);
            runTrap += step;
        } else {
            // The section stays where it fell, 140 units down by default, until OnEnable restores
            // it.
            startRunTrap = false;
        }
    }
}

}  // namespace rl
