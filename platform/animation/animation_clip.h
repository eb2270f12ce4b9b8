#pragma once
// A clip: named tracks of keyframes over objects below the animated root, plus events that call a
// named operation (OperationRegistry) of the components on the animated root when the playhead
// passes them. Shared by every player through AnimationClipPtr and never changed while playing.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/animation_track.h"

namespace rl {

class GameObject;

struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    bool loop = false;  // how Play wraps it when not told otherwise
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // The explicit length when set, else the last key's time.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    AnimationTrack& AddTrack(std::string path, AnimProperty property, Interpolation interpolation = Interpolation::Smooth);
    // Keys of a bone's local position, Euler rotation (degrees, z then x then y) or scale.
    AnimationClip& Position(std::string path, std::initializer_list<std::pair<float, glm::vec3>> keys,
                            Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Rotation(std::string path, std::initializer_list<std::pair<float, glm::vec3>> eulerKeys,
                            Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Scale(std::string path, std::initializer_list<std::pair<float, glm::vec3>> keys,
                         Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Event(float time, std::string operation);

    // Calls the operations of the events in (from, to] ([from, to] with includeFrom) on `target`;
    // false once `target` is no longer active (an event switched it off), leaving the rest unfired.
    static bool FireEvents(GameObject* target, const std::vector<AnimationEvent>& events, float from, float to,
                           bool includeFrom);

private:
    float length_ = -1.0f;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace rl
