/*
 * Builds clips through chained calls and fires their events. Position, Rotation and Scale each
 * append a track, pack their keys into vec4 values and sort them by time; Event inserts into a
 * list kept sorted. That order is what length, track evaluation and FireEvents rely on, so code
 * that fills the public vectors directly has to keep it too.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace rl {

// A length of 0 counts as set, while a negative one means derived. Events extend the derived
// length as keys do: with the last key at 1.2 and an event at 1.5 it is 1.5.
float AnimationClip::length() const {
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const AnimationTrack& t : tracks) end = std::max(end, t.endTime());
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

// The reference points into `tracks`, so it is good only until another track is added.
AnimationTrack& AnimationClip::AddTrack(std::string path, AnimProperty property, Interpolation interpolation) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = property;
    t.interpolation = interpolation;
    tracks.push_back(std::move(t));
    return tracks.back();
}

// Keys arrive nearly sorted and few; an insertion sort keeps equal times in their given order.
static void SortKeys(AnimationTrack& t) {
    auto& k = t.keys;
    for (size_t i = 1; i < k.size(); ++i)
        for (size_t j = i; j > 0 && k[j - 1].time > k[j].time; --j) std::swap(k[j - 1], k[j]);
}

AnimationClip& AnimationClip::Position(std::string path, std::initializer_list<std::pair<float, glm::vec3>> keys,
                                       Interpolation interpolation) {
    AnimationTrack& t = AddTrack(std::move(path), AnimProperty::LocalPosition, interpolation);
    for (const auto& [time, v] : keys) t.keys.push_back({time, glm::vec4(v, 0.0f)});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, std::initializer_list<std::pair<float, glm::vec3>> eulerKeys,
                                       Interpolation interpolation) {
    AnimationTrack& t = AddTrack(std::move(path), AnimProperty::LocalRotation, interpolation);
    for (const auto& [time, e] : eulerKeys) {
        const glm::quat q = Transform::EulerToQuat(e);
        // Stored with w last, the order in which AnimationTrack unpacks rotations.
        t.keys.push_back({time, glm::vec4(q.x, q.y, q.z, q.w)});
    }
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::initializer_list<std::pair<float, glm::vec3>> keys,
                                    Interpolation interpolation) {
    AnimationTrack& t = AddTrack(std::move(path), AnimProperty::LocalScale, interpolation);
    for (const auto& [time, v] : keys) t.keys.push_back({time, glm::vec4(v, 0.0f)});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation) {
    AnimationEvent e{time, std::move(operation)};
    // upper_bound places a new event behind those of equal time, so they fire in the order they
    // were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

bool AnimationClip::FireEvents(GameObject* target, const std::vector<AnimationEvent>& events, float from, float to,
                               bool includeFrom) {
    if (!target) return false;
    Handle<GameObject> keep(target);
    for (size_t i = 0; i < events.size(); ++i) {
        const float t = events[i].time;
        // Stopping here needs the sorted list. With events at 0, 0.5 and 1, a call from 0 to 0.5
        // fires the one at 0.5, and the next call from 0.5 to 1 does not repeat it.
        if (t > to) break;
        if (t < from || (t == from && !includeFrom)) continue;
        const std::string op = events[i].operation;  // the event list may not outlive the call
        OperationRegistry::Invoke(target, op);
        // The operation may have destroyed the target, so the handle is tested before the pointer
        // is used again.
        if (!keep || !target->activeInHierarchy()) return false;
    }
    return true;
}

}  // namespace rl
