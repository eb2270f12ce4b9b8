#pragma once
// One animated property of one object in a clip: the object's path below the animated root
// ("" the root itself, "Hips/Spine/Head" a bone), the property, and keyframes over time.
// Rotations are keyed as quaternions (x, y, z, w in the vec4); everything else uses as many
// components as the property has.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace rl {

class GameObject;

enum class AnimProperty {
    LocalPosition,     // xyz
    LocalRotation,     // quaternion
    LocalScale,        // xyz
    AnchoredPosition,  // xy of a RectTransform
    SizeDelta,         // xy of a RectTransform
    GroupAlpha,        // x: a CanvasGroup's alpha
    GraphicColor,      // rgba of the Graphic (Image, Text)
    GraphicAlpha,      // x: the Graphic's alpha
    ImageFill,         // x: an Image's fill amount
    Custom,            // calls `custom` with the value
};

enum class Interpolation {
    Linear,  // straight between keys (slerp for rotations)
    Smooth,  // a curve through the keys, flat at the first and last key
    Step,    // holds each key until the next
};

struct AnimationKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::LocalPosition;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<AnimationKey> keys;  // sorted by time
    std::function<void(GameObject*, const glm::vec4&)> custom;

    glm::vec4 Evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // Reads and writes a property of an object (missing components: reads zero, writes nothing).
    static glm::vec4 Read(const GameObject* object, AnimProperty property);
    void Write(GameObject* object, const glm::vec4& value) const;
    // Blends two values of the property (slerp for rotations).
    static glm::vec4 Mix(AnimProperty property, const glm::vec4& a, const glm::vec4& b, float t);
};

}  // namespace rl
