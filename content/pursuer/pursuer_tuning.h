#pragma once
// Every tuning value of the pursuer and the police car: where the officer runs behind the runner,
// how fast he changes distance, his clip lengths and the colours of both models. One unit ≈ 0.5 m;
// the runner stands at the origin and the run camera hangs 15 behind and 9 above it.
#include <glm/glm.hpp>

namespace rl::content::pursuer {

// ---------------------------------------------------------------- places (relative to the runner's spot)
inline constexpr float kPointX = -2.0f;       // a little to the left so he never hides the runner
inline constexpr float kPointZNear = -4.5f;   // near: in the lower part of the run view, just behind the runner
inline constexpr float kPointZFar = -30.0f;   // far: well behind the camera, out of sight
inline constexpr int kSpeedMoveNearFar = 15;  // units per second at game speed 1
inline constexpr int kTimeDelayFollow = 10;   // physics steps: he repeats the runner 9 steps later
// Where the main page lets him wait in the menu and parks the police car (beside and behind the runner).
inline constexpr glm::vec3 kMenuStart{-4.5f, 0.0f, -5.0f};
inline constexpr glm::vec3 kPoliceCarPoint{-2.0f, 0.0f, -12.5f};

// ---------------------------------------------------------------- figure
inline constexpr float kHeight = 2.6f;  // a head taller than the runner, just as chunky
inline constexpr float kHipsHeight = 0.98f;

// ---------------------------------------------------------------- clips
// Every run-time clip plays at numEditSpeed × a factor; the run clip gains moreSpeedAni as the
// game speeds up and is capped at maxSpeedAni (1.75). Lengths are clip seconds; the comments give
// the play time at kNumEditSpeed.
inline constexpr float kNumEditSpeed = 1.5f;
inline constexpr float kRunCycle = 0.46f * kNumEditSpeed;   // a stride pair every 0.46 s
inline constexpr float kJumpLength = 0.7f * kNumEditSpeed;  // take-off to landing, like the runner
inline constexpr float kFallLength = 0.4f * kNumEditSpeed;  // arms up, then held
inline constexpr float kAttackLength = 0.9f * kNumEditSpeed;  // lunge and grab, then hold on
inline constexpr float kStanLength = 1.6f * kNumEditSpeed;    // stops, hands on hips, wags a finger
inline constexpr float kIdleLength = 2.4f * kNumEditSpeed;    // menu: breathing, looking around

// ---------------------------------------------------------------- palette of the officer
inline constexpr glm::vec4 kSkin{0.93f, 0.72f, 0.56f, 1.0f};
inline constexpr glm::vec4 kUniform{0.11f, 0.15f, 0.33f, 1.0f};      // dark navy shirt
inline constexpr glm::vec4 kUniformDark{0.07f, 0.09f, 0.21f, 1.0f};  // trousers, cap
inline constexpr glm::vec4 kBelt{0.05f, 0.05f, 0.06f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};          // badge, buckle, cap badge
inline constexpr glm::vec4 kBoot{0.06f, 0.06f, 0.07f, 1.0f};
inline constexpr glm::vec4 kHair{0.20f, 0.13f, 0.08f, 1.0f};
inline constexpr glm::vec4 kMoustache{0.28f, 0.17f, 0.10f, 1.0f};
inline constexpr glm::vec4 kEye{0.08f, 0.08f, 0.12f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kRadio{0.16f, 0.16f, 0.18f, 1.0f};

// ---------------------------------------------------------------- palette of the police car
inline constexpr glm::vec4 kCarWhite{0.95f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 kCarNavy{0.10f, 0.14f, 0.34f, 1.0f};
inline constexpr glm::vec4 kCarGlass{0.30f, 0.45f, 0.62f, 1.0f};
inline constexpr glm::vec4 kCarTyre{0.06f, 0.06f, 0.07f, 1.0f};
inline constexpr glm::vec4 kCarRim{0.70f, 0.72f, 0.76f, 1.0f};
inline constexpr glm::vec4 kCarGrille{0.18f, 0.18f, 0.20f, 1.0f};
inline constexpr glm::vec4 kLampRed{1.0f, 0.12f, 0.12f, 1.0f};
inline constexpr glm::vec4 kLampBlue{0.15f, 0.40f, 1.0f, 1.0f};
inline constexpr glm::vec4 kHeadlight{1.0f, 0.98f, 0.82f, 1.0f};
inline constexpr glm::vec4 kTailLight{0.85f, 0.08f, 0.08f, 1.0f};
inline constexpr float kLightBarFlash = 0.5f;  // seconds for one red-blue cycle of the light bar

}  // namespace rl::content::pursuer
