#pragma once
// A bonus-road section that sags under the runner, springs back and then drops away.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class BonusRoadDown : public Behaviour<BonusRoadDown> {
public:
    Handle<GameObject> parentTran;  // the section that moves
    glm::vec2 timeFall{0.1f, 0.5f};  // pause range (s) between the spring-back and the drop
    float timeDownStart = 0.2f;   // sag: seconds
    float speedDownStart = 16.0f;  // sag: units per second down
    float timeDownEnd = 0.4f;     // spring-back: seconds
    float speedDownEnd = 8.0f;    // spring-back: units per second up
    float timeDownTrap = 2.0f;    // drop: seconds
    float speedDownTrap = 70.0f;  // drop: units per second down
    int percentPlay = 100;        // chance in percent that a contact starts the sequence
    bool statusRun = false;       // the sequence has been started
    float runStart = 0.0f;
    float runEnd = 0.0f;
    float runTrap = 0.0f;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;

    // True while the section drops (the runner standing on it has no ground).
    bool GetStatusTrap() const { return startRunTrap; }
    // Starts the drop (scheduled by name as "StartTrap").
    void StartTrap();

    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override { r(parentTran); }

private:
    glm::vec3 homeLocal_{0.0f};  // where the section stood when it began to sag; restored when re-shown
    bool hasHome_ = false;
};

}  // namespace rl
