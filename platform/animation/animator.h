#pragma once
// Runs an AnimatorController on this object: the current state's clip or tween advances with the
// frame time (scaled, or real time with UpdateMode::UnscaledTime so dialogs animate while the game
// clock is stopped), events in the state call named operations of this object's components
// (OperationRegistry), and triggers switch states along the controller's transitions.
// Triggers stay set until a transition uses them or ResetTrigger clears them; a trigger is checked
// at once when set, so a dialog activated and opened in the same frame never shows unanimated.
// Setting a trigger on an inactive object does nothing. Deactivating the object clears the
// triggers; activating it starts again in the default state, unless the deactivation cut short a
// state marked finishAfterHidden, which then plays on to its end.
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_binding.h"
#include "platform/core/component.h"

namespace rl {

class Animator : public Behaviour<Animator> {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    AnimatorControllerPtr controller;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;

    void SetController(AnimatorControllerPtr c);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    // Enters a state now (from its start unless normalizedTime says otherwise); false when unknown.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);

    const std::string& currentStateName() const;
    bool IsName(std::string_view name) const { return currentStateName() == name; }
    // Time in the state over its length (grows past 1 while a looping state repeats; 1 at the end of
    // a finished state).
    float normalizedTime() const;
    float stateTime() const { return time_; }
    float stateLength() const;

    // Advances by dt seconds: triggers, time and events, the state's end, the pose.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapRefs(const RefRemapper& remap) override { binding_.RemapRefs(remap); }

private:
    const AnimatorState* state() const;
    void Enter(int index, float fade, float startTime = 0.0f);
    bool CheckTransitions();
    void ApplyPose();
    bool Fire(const AnimatorState& s, float from, float to, bool includeFrom);

    std::vector<std::string> triggers_;
    int state_ = -1;
    float time_ = 0.0f;
    ClipBinding binding_;
    std::vector<glm::vec4> fadeFrom_;
    float fadeLength_ = 0.0f;
    float fadeTime_ = 0.0f;
    bool inAdvance_ = false;
    bool resetOnEnable_ = true;  // set when deactivated; a state entered before OnEnable is kept
};

}  // namespace rl
