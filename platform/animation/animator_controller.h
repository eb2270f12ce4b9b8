#pragma once
// The shared definition of an Animator's state machine: named states (each a clip or a tween with
// a length, events at times in the state, and an optional state to go on to when it ends) and
// transitions fired by named triggers, from one state or from any state. The first state added is
// the default. Build once, share between copies through AnimatorControllerPtr.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace rl {

class GameObject;

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // moves this object and bones below it, or:
    // A tween given the animator's object and the normalized time 0..1 (1 for a state of length 0).
    std::function<void(GameObject* self, float t)> tween;
    float length = -1.0f;   // seconds; < 0: the clip's length (0 without a clip)
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // state time in seconds; sorted by time
    std::string next;       // entered when a non-looping state ends; empty: stays on its last pose
    // Kept through a deactivation that cuts it short, and played to its end once the object shows
    // again (a dialog's close must still switch the dialog off when its page was hidden meanwhile).
    bool finishAfterHidden = false;

    float Length() const { return length >= 0.0f ? length : (clip ? clip->length() : 0.0f); }
    AnimatorState& Event(float time, std::string operation);
};

struct AnimatorTransition {
    std::string from;     // empty: any state
    std::string trigger;
    std::string to;
    float duration = 0.0f;  // seconds of cross-fade (clip states)
    bool canTransitionToSelf = true;  // any-state transitions only
};

class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones are checked first, in order
    std::string defaultState;                     // empty: the first state

    AnimatorState& AddState(std::string name);
    AnimatorController& AddTransition(std::string from, std::string trigger, std::string to, float duration = 0.0f);
    AnimatorController& AddAnyStateTransition(std::string trigger, std::string to, float duration = 0.0f,
                                              bool canTransitionToSelf = true);
    // Index of a state, or -1.
    int FindState(std::string_view name) const;
    int DefaultStateIndex() const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace rl
