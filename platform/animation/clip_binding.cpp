/*
 * Resolves a clip's tracks to object handles once in Bind, then reads or writes those objects by
 * track index. targets_ and a captured pose line up with the clip's tracks, so a pose belongs to
 * the binding it was captured from. The clip is held by raw pointer, and its owner must keep it
 * alive while bound.
 */
#include "platform/animation/clip_binding.h"

#include "platform/core/game_object.h"

namespace rl {

void ClipBinding::Bind(GameObject* root, const AnimationClip* clip) {
    clip_ = clip;
    targets_.clear();
    if (!clip || !root) return;
    targets_.reserve(clip->tracks.size());
    for (const AnimationTrack& t : clip->tracks) {
        GameObject* g = t.path.empty() ? root : root->FindChildPath(t.path);
        if (!g && t.path.find('/') == std::string::npos) g = root->FindDescendant(t.path);
        // A track without an object still gets an empty handle, so later indices stay aligned with
        // the tracks.
        targets_.emplace_back(g);
    }
}

void ClipBinding::Apply(float time) const {
    if (!clip_) return;
    for (size_t i = 0; i < targets_.size(); ++i)
        if (GameObject* g = targets_[i].get()) clip_->tracks[i].Write(g, clip_->tracks[i].Evaluate(time));
}

void ClipBinding::Capture(std::vector<glm::vec4>& pose) const {
    pose.assign(targets_.size(), glm::vec4(0.0f));
    if (!clip_) return;
    for (size_t i = 0; i < targets_.size(); ++i)
        pose[i] = AnimationTrack::Read(targets_[i].get(), clip_->tracks[i].property);
}

void ClipBinding::ApplyBlended(float time, const std::vector<glm::vec4>& from, float weight) const {
    if (!clip_) return;
    // A pose of another size can't be matched to these tracks, so the clip is applied without a
    // fade.
    if (weight >= 1.0f || from.size() != targets_.size()) {
        Apply(time);
        return;
    }
    for (size_t i = 0; i < targets_.size(); ++i) {
        GameObject* g = targets_[i].get();
        if (!g) continue;
        const AnimationTrack& t = clip_->tracks[i];
        // Custom tracks have nothing to read back, so they switch without fading.
        const glm::vec4 v = t.property == AnimProperty::Custom
                                ? t.Evaluate(time)
                                : AnimationTrack::Mix(t.property, from[i], t.Evaluate(time), weight);
        t.Write(g, v);
    }
}

}  // namespace rl
