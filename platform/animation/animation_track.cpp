/*
 * Samples a track at a time and moves property values between objects and vec4s. Evaluate finds
 * the two keys around the time and holds, blends or curves between them; Write stores such a value
 * in the object's component, and Read returns the current one in the same layout, so the two can
 * be mixed. Scalars travel in x and rotations as x, y, z, w. Keys must be sorted by time, which is
 * not checked here.
 */
#include "platform/animation/animation_track.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rl {
namespace {

// The glm::quat constructor takes w first, while the vec4 keeps it last.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 FromQuat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

// t is not clamped, so callers pass 0 to 1. glm::slerp takes the shorter arc even when the two
// quaternions have opposite signs.
glm::vec4 AnimationTrack::Mix(AnimProperty property, const glm::vec4& a, const glm::vec4& b, float t) {
    if (property == AnimProperty::LocalRotation) return FromQuat(glm::slerp(ToQuat(a), ToQuat(b), t));
    return glm::mix(a, b, t);
}

glm::vec4 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly between the first and last key, so the result is
    // neither begin nor end and i0 is valid. Where keys share a time the last of them becomes k0:
    // with keys at 0, 1, 1 and 2, time 1 yields the third key's value, which makes a jump.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
    const size_t i1 = static_cast<size_t>(it - keys.begin()), i0 = i1 - 1;
    const AnimationKey& k0 = keys[i0];
    const AnimationKey& k1 = keys[i1];
    const float span = k1.time - k0.time;
    if (interpolation == Interpolation::Step || span <= 0.0f) return k0.value;
    const float s = (time - k0.time) / span;
    if (interpolation == Interpolation::Linear) return Mix(property, k0.value, k1.value, s);

    // Hermite segment with Catmull-Rom tangents inside and flat tangents at the ends.
    const bool rot = property == AnimProperty::LocalRotation;
    // q and -q are the same rotation, so the sign can be flipped freely before the component-wise
    // arithmetic below.
    auto aligned = [&](size_t i) {
        glm::vec4 v = keys[i].value;
        // Quaternions on the same hemisphere as the segment's start, so the curve takes the short way.
        if (rot && glm::dot(v, k0.value) < 0.0f) v = -v;
        return v;
    };
    const glm::vec4 p0 = k0.value, p1 = aligned(i1);
    glm::vec4 m0(0.0f), m1(0.0f);
    // Each tangent is the slope between the neighbours on either side of its key, in value per
    // second. Its divisor covers at least the current segment, so it cannot be zero.
    if (i0 > 0) m0 = (p1 - aligned(i0 - 1)) / (k1.time - keys[i0 - 1].time);
    if (i1 + 1 < keys.size()) m1 = (aligned(i1 + 1) - p0) / (keys[i1 + 1].time - k0.time);
    const float s2 = s * s, s3 = s2 * s;
    // Multiplying by span turns the tangents into value per segment. With keys 0, 10 and 20 at
    // times 0, 1 and 2, time 0.5 has p1 = 10, m0 = 0 and m1 = 10, which gives 5 - 1.25 = 3.75
    // where a linear track gives 5.
    glm::vec4 v = (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * span * m0 + (-2 * s3 + 3 * s2) * p1 +
                  (s3 - s2) * span * m1;
    // Blending components does not keep unit length, which a rotation needs.
    if (rot) v = FromQuat(glm::normalize(ToQuat(v)));
    return v;
}

glm::vec4 AnimationTrack::Read(const GameObject* g, AnimProperty property) {
    if (!g) return glm::vec4(0.0f);
    const Transform& t = g->transform();
    switch (property) {
        case AnimProperty::LocalPosition: return glm::vec4(t.localPosition, 0.0f);
        case AnimProperty::LocalRotation: return FromQuat(t.localRotation);
        case AnimProperty::LocalScale: return glm::vec4(t.localScale, 0.0f);
        case AnimProperty::AnchoredPosition:
            if (auto* rt = g->GetComponent<RectTransform>()) return glm::vec4(rt->anchoredPosition, 0.0f, 0.0f);
            break;
        case AnimProperty::SizeDelta:
            if (auto* rt = g->GetComponent<RectTransform>()) return glm::vec4(rt->sizeDelta, 0.0f, 0.0f);
            break;
        case AnimProperty::GroupAlpha:
            if (auto* cg = g->GetComponent<CanvasGroup>()) return glm::vec4(cg->alpha, 0.0f, 0.0f, 0.0f);
            break;
        case AnimProperty::GraphicColor:
            if (auto* gr = g->GetComponent<Graphic>()) return gr->color;
            break;
        case AnimProperty::GraphicAlpha:
            if (auto* gr = g->GetComponent<Graphic>()) return glm::vec4(gr->color.a, 0.0f, 0.0f, 0.0f);
            break;
        case AnimProperty::ImageFill:
            if (auto* im = g->GetComponent<Image>()) return glm::vec4(im->fillAmount, 0.0f, 0.0f, 0.0f);
            break;
        // A custom property has a writer but no reader, so it reads as zero.
        case AnimProperty::Custom: break;
    }
    return glm::vec4(0.0f);
}

void AnimationTrack::Write(GameObject* g, const glm::vec4& v) const {
    if (!g) return;
    Transform& t = g->transform();
    switch (property) {
        case AnimProperty::LocalPosition: t.localPosition = glm::vec3(v); break;
        // Also covers a rotation track without keys: Evaluate yields all zeros, which
        // glm::normalize turns into the identity.
        case AnimProperty::LocalRotation: t.localRotation = glm::normalize(ToQuat(v)); break;
        case AnimProperty::LocalScale: t.localScale = glm::vec3(v); break;
        case AnimProperty::AnchoredPosition:
            if (auto* rt = g->GetComponent<RectTransform>()) rt->anchoredPosition = glm::vec2(v);
            break;
        case AnimProperty::SizeDelta:
            if (auto* rt = g->GetComponent<RectTransform>()) rt->sizeDelta = glm::vec2(v);
            break;
        case AnimProperty::GroupAlpha:
            if (auto* cg = g->GetComponent<CanvasGroup>()) cg->alpha = v.x;
            break;
        case AnimProperty::GraphicColor:
            if (auto* gr = g->GetComponent<Graphic>()) gr->color = v;
            break;
        case AnimProperty::GraphicAlpha:
            if (auto* gr = g->GetComponent<Graphic>()) gr->color.a = v.x;
            break;
        case AnimProperty::ImageFill:
            // A smooth curve can overshoot its keys: values 0, 1, 1 at times 0, 1, 2 give 1.0625
            // at time 1.5, which is cut to 1 here.
            if (auto* im = g->GetComponent<Image>()) im->fillAmount = std::clamp(v.x, 0.0f, 1.0f);
            break;
        case AnimProperty::Custom:
            if (custom) custom(g, v);
            break;
    }
}

}  // namespace rl
