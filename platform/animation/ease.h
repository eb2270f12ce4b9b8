#pragma once
// Easing curves for tweens: t in 0..1 maps to 0..1 (OutBack passes 1 and comes back).
namespace rl {

class Ease {
public:
    static float Linear(float t) { return t; }
    static float InQuad(float t) { return t * t; }
    static float OutQuad(float t) { return t * (2.0f - t); }
    static float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t; }
    static float InCubic(float t) { return t * t * t; }
    static float OutCubic(float t) {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    static float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
    // Overshoots past 1 by about 10 % at the default strength, then settles: the pop of a dialog.
    static float OutBack(float t, float overshoot = 1.70158f) {
        const float u = t - 1.0f;
        return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
    }
    static float InBack(float t, float overshoot = 1.70158f) { return t * t * ((overshoot + 1.0f) * t - overshoot); }
    static float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
};

}  // namespace rl
