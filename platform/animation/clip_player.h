#pragma once
// Plays one AnimationClip at a time on this object and the bones below it: by clip or by the name
// of a clip in `clips`, at a speed, once or looping, optionally fading in from the current pose.
// Clip events call named operations (OperationRegistry) of this object's components. Runs on
// scaled time unless updateMode is Unscaled.
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_binding.h"
#include "platform/core/component.h"

namespace rl {

class ClipPlayer : public Behaviour<ClipPlayer> {
public:
    enum class WrapMode { Default, Once, Loop };  // Default: the clip's own `loop`
    enum class UpdateMode { Scaled, Unscaled };

    UpdateMode updateMode = UpdateMode::Scaled;
    std::vector<AnimationClipPtr> clips;  // the clips Play(name) can find

    void AddClip(AnimationClipPtr clip) { clips.push_back(std::move(clip)); }
    AnimationClipPtr FindClip(std::string_view name) const;

    // Starts `clip` from the beginning; with crossfade > 0 seconds it blends in from the current pose.
    void Play(AnimationClipPtr clip, float speed = 1.0f, WrapMode wrap = WrapMode::Default, float crossfade = 0.0f);
    // False (nothing changes) when no clip of that name is in `clips`.
    bool Play(std::string_view name, float speed = 1.0f, WrapMode wrap = WrapMode::Default, float crossfade = 0.0f);
    // Stops where it is; the pose stays.
    void Stop() { playing_ = false; }

    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clipName) const;
    const AnimationClip* clip() const { return clip_.get(); }
    // Seconds into the clip (within one loop for looping clips).
    float time() const { return time_; }
    void SetTime(float seconds);
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    float normalizedTime() const;
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    bool looping() const { return loop_; }

    // Moves the playhead by dt seconds (times the speed), fires passed events and applies the pose.
    void Advance(float dt);

    void Update() override;
    void RemapRefs(const RefRemapper& remap) override { binding_.RemapRefs(remap); }

private:
    void ApplyPose();

    AnimationClipPtr clip_;
    ClipBinding binding_;
    std::vector<glm::vec4> fadeFrom_;
    float fadeLength_ = 0.0f;
    float fadeTime_ = 0.0f;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
};

}  // namespace rl
