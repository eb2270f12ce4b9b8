#pragma once
// The look and timing of the two scenes: the loading screen, the main scene's light, fog, sky and
// bend, and the camera's menu view, run view and the swing between them. One unit is about 0.5 m.
#include <cstdint>

#include <glm/glm.hpp>

namespace rl::content::scenes {

// A small fixed sequence of numbers in [0, 1) for laying out scenery (towers, windows): the same
// seed gives the same skyline on every machine.
inline auto SceneryRandom(uint32_t seed) {
    return [seed]() mutable {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
}

// ---- Loading screen (480 x 800 reference canvas)
inline constexpr glm::vec4 kLoadingSkyTop{0.99f, 0.58f, 0.38f, 1.0f};
inline constexpr glm::vec4 kLoadingSkyBottom{0.42f, 0.22f, 0.55f, 1.0f};
inline constexpr glm::vec4 kLoadingSun{1.0f, 0.86f, 0.45f, 1.0f};
inline constexpr glm::vec4 kLoadingCity[3] = {
    {0.33f, 0.17f, 0.44f, 1.0f}, {0.26f, 0.13f, 0.37f, 1.0f}, {0.20f, 0.10f, 0.30f, 1.0f}};
inline constexpr glm::vec4 kLoadingWindow{1.0f, 0.83f, 0.42f, 0.9f};
inline constexpr glm::vec4 kBarBack{0.08f, 0.05f, 0.16f, 0.9f};
inline constexpr glm::vec4 kBarStart{1.0f, 0.70f, 0.16f, 1.0f};  // the bar at 0 …
inline constexpr glm::vec4 kBarEnd{0.36f, 0.9f, 0.32f, 1.0f};    // … and full
inline constexpr glm::vec4 kCurtain{0.07f, 0.05f, 0.16f, 1.0f};
inline constexpr glm::vec2 kBarSize{340.0f, 30.0f};
inline constexpr float kBarInset = 5.0f;          // the fill inside the bar's frame
inline constexpr float kBarY = 150.0f;            // bar centre above the bottom edge
inline constexpr float kCurtainCloseTime = 0.6f;  // the halves meet well inside the 1.2 s before the switch
inline constexpr int kSoundPlayers = 10;          // the pool of sound players

// ---- Main scene light and air
inline constexpr glm::vec3 kSunDirection{-0.50f, 0.78f, -0.38f};  // toward the sun: upper left, a bit behind
inline constexpr glm::vec3 kSunColor{0.56f, 0.53f, 0.48f};
inline constexpr glm::vec3 kAmbient{0.58f, 0.58f, 0.65f};
inline constexpr glm::vec4 kFogColor{0.99f, 0.80f, 0.66f, 1.0f};
inline constexpr float kFogStart = 70.0f;
inline constexpr float kFogEnd = 130.0f;
// A gentle bend that drops the track away and leans it left toward the horizon: where a run
// starts, and the middle of the bounds it wanders in while playing. A bend of 1 moves a point 100
// units past the bias by 10 units. The drop stays gentle enough that the track never sinks out of
// sight before the fog: seen from the run camera (9 up) the crest lies about sqrt(9 / (0.001 × |yBend|))
// units past the bias, beyond 90 units at the steepest drop; the lean stays within a quarter of
// the screen's half width at the fog start.
inline constexpr float kBendBias = 8.0f;
inline constexpr float kXBend = -0.35f;
inline constexpr float kYBend = -0.7f;
inline constexpr float kMinXBend = -0.9f, kMaxXBend = 0.9f;
inline constexpr float kMinYBend = -1.0f, kMaxYBend = -0.25f;
inline constexpr float kMinBias = 4.0f, kMaxBias = 14.0f;
// Change per physics step at game speed 1 (drawn from ±these): on an average draw the lean takes
// about half a minute from side to side, the drop and the biases 10 to 20 s.
inline constexpr float kBendStep = 0.003f;
inline constexpr float kBiasStep = 0.03f;
// The sky turns this many degrees a second.
inline constexpr float kSkySpeed = 0.8f;

// ---- City skyline beyond the fog
inline constexpr float kSkylineNear = 215.0f;
inline constexpr float kSkylineDepth = 30.0f;
inline constexpr float kSkylineHalfWidth = 170.0f;

// ---- Main camera (positions and angles relative to the camera rig, which stands at the track
// height under the runner; angles are Euler degrees, x down)
inline constexpr float kCameraFov = 62.0f;
inline constexpr float kCameraFar = 420.0f;
// The run view, also the follow offset: behind and above, looking along +z and a little down.
inline constexpr glm::vec3 kRunPoint{0.0f, 9.0f, -15.0f};
inline constexpr glm::vec3 kRunAngle{16.0f, 0.0f, 0.0f};
// The menu view: in front of the runner and to its right, looking back at it.
inline constexpr glm::vec3 kMenuPoint{3.6f, 2.9f, 8.2f};
inline constexpr glm::vec3 kMenuLookAt{0.0f, 2.1f, 0.0f};
inline constexpr float kSwingTime = 1.1f;        // menu view to run view
inline constexpr float kStartEventTime = 0.05f;  // the swing's event that starts the run

}  // namespace rl::content::scenes
