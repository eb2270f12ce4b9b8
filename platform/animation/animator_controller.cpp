/*
 * Assembles an animation state machine by appending to two lists, and finds states by a linear
 * name scan that returns the first match. The reference AddState returns points into the states
 * vector, so finish setting up one state before adding the next, which may move it.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

namespace rl {

AnimatorState& AnimatorState::Event(float time, std::string operation) {
    // upper_bound lands after events of equal time, so adding A and then B at 0.2 keeps A first.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(operation)});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name) {
    AnimatorState s;
    s.name = std::move(name);
    states.push_back(std::move(s));
    return states.back();
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to,
                                                      float duration) {
    transitions.push_back({std::move(from), std::move(trigger), std::move(to), duration, true});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string to, float duration,
                                                              bool canTransitionToSelf) {
    transitions.push_back({"", std::move(trigger), std::move(to), duration, canTransitionToSelf});
    return *this;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    // A defaultState that names no state falls back to index 0; -1 means the controller has no
    // states.
    const int d = defaultState.empty() ? 0 : FindState(defaultState);
    return d < 0 ? 0 : d;
}

}  // namespace rl
