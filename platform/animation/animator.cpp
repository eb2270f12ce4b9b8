/*
 * Plays the states of a controller on a game object. Update calls Advance, which first lets a
 * pending trigger choose a transition, then moves the playhead, applies the pose and fires the
 * events passed. Every change of state goes through Enter, which binds the clip, starts any fade
 * and fires the events at the start time. Events run arbitrary operations that may set triggers,
 * swap the controller or destroy the object, hence the inAdvance_ flag, the kept controller
 * pointers and the handle.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace rl {
namespace {
// currentStateName returns a reference, so the case without a state needs a string that outlives
// the call.
const std::string kNoState;
}

void Animator::SetController(AnimatorControllerPtr c) {
    controller = std::move(c);
    state_ = -1;
    binding_.Clear();
    // While inactive the state stays at -1; OnEnable or the next Advance then enters the default
    // one.
    if (controller && isActiveAndEnabled()) Enter(controller->DefaultStateIndex(), 0.0f);
}

// Triggers set on an inactive object are dropped. Otherwise the name is stored once, however often
// it is set, and stays until a transition uses it, ResetTrigger removes it or the animator is
// disabled.
void Animator::SetTrigger(std::string_view name) {
    if (!gameObject()->activeInHierarchy()) return;
    if (!GetTrigger(name)) triggers_.emplace_back(name);
    // Inside Advance (an event set it) the trigger waits for the next check.
    if (inAdvance_ || !enabled() || !controller || controller->states.empty()) return;
    // Enter fires events while it refers to a state inside the controller, so this copy keeps that
    // state alive.
    AnimatorControllerPtr keep = controller;
    if (state_ < 0) Enter(controller->DefaultStateIndex(), 0.0f);
    CheckTransitions();
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::GetTrigger(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller) return false;
    const int i = controller->FindState(stateName);
    if (i < 0) return false;
    AnimatorControllerPtr keep = controller;
    Enter(i, 0.0f, normalizedTime);
    return true;
}

const AnimatorState* Animator::state() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size())) return nullptr;
    return &controller->states[static_cast<size_t>(state_)];
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = state();
    return s ? s->name : kNoState;
}

float Animator::stateLength() const {
    const AnimatorState* s = state();
    return s ? s->Length() : 0.0f;
}

// A looping state counts its laps: 5 seconds into a 2 second loop is 2.5. Others stop at 1, and a
// state without length reports 1 at once.
float Animator::normalizedTime() const {
    const AnimatorState* s = state();
    if (!s) return 0.0f;
    const float len = s->Length();
    if (len <= 0.0f) return 1.0f;
    return s->loop ? time_ / len : std::min(time_ / len, 1.0f);
}

// The clip's events come before the state's own, which are skipped if a clip event switched the
// object off.
bool Animator::Fire(const AnimatorState& s, float from, float to, bool includeFrom) {
    if (s.clip && !AnimationClip::FireEvents(gameObject(), s.clip->events, from, to, includeFrom)) return false;
    return AnimationClip::FireEvents(gameObject(), s.events, from, to, includeFrom);
}

void Animator::Enter(int index, float fade, float startTime) {
    if (!controller || index < 0 || index >= static_cast<int>(controller->states.size())) return;
    const AnimatorState& s = controller->states[static_cast<size_t>(index)];
    state_ = index;
    resetOnEnable_ = false;
    // startTime is a fraction of the length: 0.5 in a 2 second state starts at 1 second.
    time_ = std::max(0.0f, startTime) * s.Length();
    if (s.clip) {
        const bool doFade = fade > 0.0f && binding_.clip() != nullptr;
        binding_.Bind(gameObject(), s.clip.get());
        // Has to precede ApplyPose, which overwrites the pose the fade starts from.
        if (doFade) binding_.Capture(fadeFrom_);
        fadeLength_ = doFade ? fade : 0.0f;
    } else {
        binding_.Clear();
        fadeLength_ = 0.0f;
    }
    fadeTime_ = 0.0f;
    ApplyPose();
    // With the flag up, a trigger set by one of these events is only stored and does not start a
    // nested transition. The old value is restored because Enter also runs within Advance.
    const bool wasInAdvance = inAdvance_;
    inAdvance_ = true;
    // The range holds just the start time, which the next Advance excludes, so an event there
    // fires once.
    Fire(s, time_, time_, true);
    inAdvance_ = wasInAdvance;
}

bool Animator::CheckTransitions() {
    if (triggers_.empty() || !controller) return false;
    const std::string& current = currentStateName();
    // The first pass takes transitions with an empty `from`, which apply in any state, and the
    // second those leaving the current state, so the former win whatever their place in the list.
    // One transition at most is taken per call; other triggers wait.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : controller->transitions) {
            const bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != current)) continue;
            if (!GetTrigger(t.trigger)) continue;
            const int to = controller->FindState(t.to);
            if (to < 0 || (any && !t.canTransitionToSelf && to == state_)) continue;
            // Cleared before Enter, so that an event of the new state can set the same trigger
            // again without losing it.
            ResetTrigger(t.trigger);
            Enter(to, t.duration);
            return true;
        }
    return false;
}

void Animator::ApplyPose() {
    const AnimatorState* s = state();
    if (!s) return;
    const float len = s->Length();
    // time_ keeps growing in a loop and is wrapped only here: 5 seconds into a 2 second loop poses
    // at 1, and the tween gets 0.5.
    const float t = len <= 0.0f ? 0.0f : (s->loop ? std::fmod(time_, len) : std::min(time_, len));
    if (s->clip) {
        if (fadeLength_ > 0.0f && fadeTime_ < fadeLength_)
            binding_.ApplyBlended(t, fadeFrom_, fadeTime_ / fadeLength_);
        else
            binding_.Apply(t);
    }
    if (s->tween) s->tween(gameObject(), len > 0.0f ? t / len : 1.0f);
}

void Animator::Advance(float dt) {
    if (!controller || controller->states.empty()) return;
    AnimatorControllerPtr keep = controller;  // an event may swap the controller
    Handle<GameObject> self(gameObject());
    if (state_ < 0) Enter(controller->DefaultStateIndex(), 0.0f);
    inAdvance_ = true;
    CheckTransitions();
    const AnimatorState* s = state();
    const float step = dt * speed * (s ? s->speed : 1.0f);
    // At zero or negative speed the playhead and fade stand still, though triggers were already
    // served above.
    if (!s || step <= 0.0f) {
        inAdvance_ = false;
        return;
    }
    // The fade ignores the state's own speed: with dt 0.1, speed 2 and state speed 0.5 the
    // playhead moves 0.1 and the fade 0.2.
    fadeTime_ += dt * speed;
    const float len = s->Length();
    const float from = time_;
    if (!s->loop) {
        if (len <= 0.0f || from >= len) {
            // A finished (or timeless) state holds its pose; only its `next` moves on.
            if (!s->next.empty() && controller->FindState(s->next) >= 0) Enter(controller->FindState(s->next), 0.0f);
            inAdvance_ = false;
            return;
        }
        // Time beyond the end is not carried over: from 0.9 with step 0.3 and length 1, the next
        // state still starts at 0.
        time_ = std::min(from + step, len);
        ApplyPose();
        if (Fire(*s, from, time_, false) && self && gameObject()->activeInHierarchy() && time_ >= len &&
            !s->next.empty()) {
            if (const int n = controller->FindState(s->next); n >= 0) Enter(n, 0.0f);
        }
        inAdvance_ = false;
        return;
    }
    // Looping: events fire on every lap passed (at most a few per frame).
    time_ = from + step;
    ApplyPose();
    if (len > 0.0f) {
        // From 0.9 with step 0.3 and length 1, the first lap fires (0.9, 1] and the second (0,
        // 0.2]. After four laps the remaining events are dropped, but the playhead has already
        // moved the whole step.
        float lap = std::fmod(from, len), remaining = step;
        for (int laps = 0; remaining > 0.0f && laps < 4; ++laps) {
            const float room = len - lap;
            if (remaining < room) {
                Fire(*s, lap, lap + remaining, false);
                break;
            }
            if (!Fire(*s, lap, len, false)) break;
            remaining -= room;
            lap = 0.0f;
        }
    }
    inAdvance_ = false;
}

void Animator::OnEnable() {
    // Resumes where it stopped when OnDisable allowed it.
    if (!resetOnEnable_ && state_ >= 0) return;
    state_ = -1;
    if (controller && !controller->states.empty()) {
        AnimatorControllerPtr keep = controller;
        Enter(controller->DefaultStateIndex(), 0.0f);
    }
}

void Animator::OnDisable() {
    triggers_.clear();
    const AnimatorState* s = state();
    // Only a non-looping state marked finishAfterHidden and hidden before its end is resumed;
    // anything else restarts at the default state.
    resetOnEnable_ = !(s && s->finishAfterHidden && !s->loop && time_ < s->Length());
}

void Animator::Update() { Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace rl
