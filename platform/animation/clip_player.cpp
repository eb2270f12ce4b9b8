/*
 * Moves a playhead through one clip and writes the pose through a ClipBinding. Play sets up the
 * state that Advance, called from Update, carries forward. Outside a loop wrap, a forward step
 * stores time_ and applies the pose before it fires events, so operations see the object already
 * posed for the new time.
 */
#include "platform/animation/clip_player.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace rl {

AnimationClipPtr ClipPlayer::FindClip(std::string_view name) const {
    for (const AnimationClipPtr& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

void ClipPlayer::Play(AnimationClipPtr clip, float speed, WrapMode wrap, float crossfade) {
    if (!clip) return;
    const bool fade = crossfade > 0.0f && clip_ != nullptr;
    clip_ = std::move(clip);
    binding_.Bind(gameObject(), clip_.get());
    // Captured after Bind so the values belong to the new clip's tracks, and before ApplyPose
    // overwrites them.
    if (fade) binding_.Capture(fadeFrom_);
    fadeLength_ = fade ? crossfade : 0.0f;
    fadeTime_ = 0.0f;
    speed_ = speed;
    loop_ = wrap == WrapMode::Default ? clip_->loop : wrap == WrapMode::Loop;
    time_ = speed < 0.0f ? clip_->length() : 0.0f;
    playing_ = true;
    ApplyPose();
    AnimationClip::FireEvents(gameObject(), clip_->events, time_, time_, true);
}

bool ClipPlayer::Play(std::string_view name, float speed, WrapMode wrap, float crossfade) {
    AnimationClipPtr c = FindClip(name);
    if (!c) return false;
    Play(std::move(c), speed, wrap, crossfade);
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const { return playing_ && clip_ && clip_->name == clipName; }

void ClipPlayer::SetTime(float seconds) {
    time_ = seconds;
    ApplyPose();
}

float ClipPlayer::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time_ / len : 0.0f;
}

void ClipPlayer::ApplyPose() {
    if (!clip_) return;
    if (fadeLength_ > 0.0f && fadeTime_ < fadeLength_)
        binding_.ApplyBlended(time_, fadeFrom_, fadeTime_ / fadeLength_);
    else
        binding_.Apply(time_);
}

void ClipPlayer::Advance(float dt) {
    if (!playing_ || !clip_) return;
    const float len = clip_->length();
    // The fade ignores speed_: with a 0.2 s crossfade and speed 2, a 0.1 s frame gives weight 0.5
    // while the playhead moves 0.2 s.
    fadeTime_ += std::abs(dt);
    const float step = dt * speed_;
    const float from = time_;
    float to = time_ + step;
    GameObject* self = gameObject();
    if (len <= 0.0f) {
        time_ = 0.0f;
        ApplyPose();
        if (!loop_) playing_ = false;
        return;
    }
    if (step >= 0.0f) {
        if (to >= len && !loop_) {
            time_ = len;
            // Cleared before the events fire, because doing it afterwards would stop a clip that
            // an operation had just started.
            playing_ = false;
            ApplyPose();
            AnimationClip::FireEvents(self, clip_->events, from, len, false);
            return;
        }
        // Looping: fire the rest of this lap, then whole laps' worth is skipped, then the new lap.
        if (to >= len) {
            if (!AnimationClip::FireEvents(self, clip_->events, from, len, false)) return;
            // With len 1, from 0.9 and to 3.2, the events of 0.9 to 1 have fired and those of 0 to
            // 0.2 follow; the two laps between fire none.
            to = std::fmod(to, len);
            time_ = to;
            ApplyPose();
            AnimationClip::FireEvents(self, clip_->events, 0.0f, to, true);
            return;
        }
        time_ = to;
        ApplyPose();
        AnimationClip::FireEvents(self, clip_->events, from, to, false);
        return;
    }
    // Playing backwards: events are not fired.
    if (to <= 0.0f) {
        if (!loop_) {
            time_ = 0.0f;
            playing_ = false;
        } else {
            // fmod keeps the sign of to: with len 2, -0.5 becomes 1.5, and exactly 0 becomes 2.
            time_ = len + std::fmod(to, len);
        }
    } else {
        time_ = to;
    }
    ApplyPose();
}

void ClipPlayer::Update() { Advance(updateMode == UpdateMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace rl
