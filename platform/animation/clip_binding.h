#pragma once
// A clip's tracks resolved to the objects they move below one root, applied at a time and blended
// from a captured pose (cross-fades). Tracks whose object is missing are skipped.
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/core/component.h"

namespace rl {

class ClipBinding {
public:
    // Resolves every track path below root ("" is the root; a bare name not found as a direct
    // child is searched for among all descendants, so bones can be named without their chain).
    void Bind(GameObject* root, const AnimationClip* clip);
    const AnimationClip* clip() const { return clip_; }
    void Clear() {
        clip_ = nullptr;
        targets_.clear();
    }

    // Sets every bound property to its value at `time`.
    void Apply(float time) const;
    // The current values of every bound property (the pose to fade from).
    void Capture(std::vector<glm::vec4>& pose) const;
    // Mixes the captured pose (weight 0) with the clip at `time` (weight 1).
    void ApplyBlended(float time, const std::vector<glm::vec4>& from, float weight) const;

    void RemapRefs(const RefRemapper& remap) { remap(targets_); }

private:
    const AnimationClip* clip_ = nullptr;
    std::vector<Handle<GameObject>> targets_;  // one per track
};

}  // namespace rl
