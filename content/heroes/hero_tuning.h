#pragma once
// Every tuning value of the heroes in one place: body size, movement speeds, jump heights and the
// clip lengths that the runner's speed table turns into play times. One unit ≈ 0.5 m; the runner
// is about 2.4 units tall and lanes are 5 units apart.
#include <glm/glm.hpp>

namespace rl::content::heroes {

// ---------------------------------------------------------------- body and collider
inline constexpr float kHeroHeight = 2.4f;
inline constexpr glm::vec3 kColliderScale{1.4f, kHeroHeight, 1.0f};  // a unit box, centred on the runner
inline constexpr float kColliderCentre = kHeroHeight * 0.5f;        // local height of the collider object
inline constexpr float kRayPointHeight = kHeroHeight * 0.5f;        // where the ground and roof rays start
inline constexpr float kBodyMass = 1.0f;
inline constexpr float kShadowRadius = 1.05f;
// Where the runner stands while the start clip plays, relative to its lane spot: it dashes in from behind.
inline constexpr glm::vec3 kShowPoint{0.0f, 0.0f, -3.0f};

// ---------------------------------------------------------------- movement
// Every own movement is numSpeedAct × a factor (units per second).
inline constexpr float kNumSpeedAct = 6.0f;
inline constexpr float kSpeedMoveLeftRight = 5.0f;  // 30 u/s: a 5-unit lane change in about 0.17 s
inline constexpr float kSpeedMoveBack = 4.0f;       // push-back at 24 u/s
inline constexpr float kJumpNormalHeight = 5.0f;    // clears barriers (1.8), not trains (6)
inline constexpr float kSpeedJumpNormal = 2.8f;     // 16.8 u/s damped: apex about 0.33 s after take-off
inline constexpr float kJumpPowerHeight = 7.0f;     // the sneakers jump lands on a train
inline constexpr float kSpeedJumpPower = 3.2f;
inline constexpr float kJumpFlightHeight = 20.0f;   // jetpack, trampoline and hoverbike cruise here
inline constexpr float kSpeedJumpRocket = 2.5f;
inline constexpr float kSpeedJumpJumper = 3.0f;
inline constexpr float kSpeedJumpCable = 2.5f;
inline constexpr float kJumpBonusHeight = 10.0f;
inline constexpr float kSpeedJumpBonus = 3.0f;
inline constexpr float kBalloonHeight = 100.0f;
inline constexpr float kSpeedBalloonFly = 2.0f;

// ---------------------------------------------------------------- clips
// The runner plays run clips at min(numSpeedAni, 1.75), side moves at 0.75 ×, jumps at 1.75 ×,
// sneakers jumps at 2 × and every other one-shot at 1 × numSpeedAni. Clip lengths below are in
// clip seconds; the comments give the play time at these speeds.
inline constexpr float kNumSpeedAni = 3.0f;
inline constexpr float kRunSpeed = 1.75f;
inline constexpr float kSideSpeed = 0.75f * kNumSpeedAni;  // 2.25
inline constexpr float kJumpSpeed = 1.75f * kNumSpeedAni;  // 5.25
inline constexpr float kPowerSpeed = 2.0f * kNumSpeedAni;  // 6.0
inline constexpr float kOneShotSpeed = kNumSpeedAni;       // 3.0

inline constexpr float kRunCycle = 0.43f * kRunSpeed;      // a stride pair every 0.43 s
inline constexpr float kHoverCycle = 1.0f * kRunSpeed;     // board, jetpack and bike sway: 1 s
inline constexpr float kSideLength = 0.3f * kSideSpeed;    // 0.3 s: lean in, lane change, recover
inline constexpr float kJumpLength = 0.7f * kJumpSpeed;    // 0.7 s: take-off to landing
inline constexpr float kFlipLength = 0.5f * kPowerSpeed;   // one somersault every 0.5 s, looped
inline constexpr float kRollLength = 0.6f * kOneShotSpeed; // 0.6 s roll
inline constexpr float kFallLength = 0.4f * kOneShotSpeed; // arms up, then held until the landing
inline constexpr float kWallLength = 0.8f * kOneShotSpeed;
inline constexpr float kLookLength = 0.85f * kOneShotSpeed;
inline constexpr float kDieLength = 1.0f * kOneShotSpeed;
inline constexpr float kDieSceneLength = 1.2f * kOneShotSpeed;  // then the cracked glass
inline constexpr float kCallSkisLength = 0.5f * kOneShotSpeed;
inline constexpr float kBalloonUpLength = 1.0f * kOneShotSpeed;
inline constexpr float kBalloonDownLength = 0.8f * kOneShotSpeed;
inline constexpr float kSpringLength = 0.5f * kOneShotSpeed;    // trampoline take-off, bonus road start
// Menu clips are played at the page's own speed (1).
inline constexpr float kIdleMenuLength = 2.4f;
inline constexpr float kActionMenuLength = 2.0f;
inline constexpr float kOhNoMenuLength = 1.0f;  // the start animation of a run lasts this long
// Blend from one clip's pose into the next.
inline constexpr float kClipBlend = 0.06f;

// ---------------------------------------------------------------- palette of hero "001"
inline constexpr glm::vec4 kSkin{0.96f, 0.76f, 0.60f, 1.0f};
inline constexpr glm::vec4 kHair{0.32f, 0.18f, 0.10f, 1.0f};
inline constexpr glm::vec4 kHoodie{0.95f, 0.28f, 0.22f, 1.0f};
inline constexpr glm::vec4 kHoodieDark{0.74f, 0.16f, 0.14f, 1.0f};
inline constexpr glm::vec4 kCap{0.16f, 0.55f, 0.95f, 1.0f};
inline constexpr glm::vec4 kCapPeak{0.98f, 0.86f, 0.18f, 1.0f};
inline constexpr glm::vec4 kJeans{0.20f, 0.30f, 0.62f, 1.0f};
inline constexpr glm::vec4 kShoe{0.97f, 0.97f, 0.97f, 1.0f};
inline constexpr glm::vec4 kSole{1.00f, 0.55f, 0.10f, 1.0f};
inline constexpr glm::vec4 kBackpack{0.25f, 0.78f, 0.35f, 1.0f};
inline constexpr glm::vec4 kBackpackStrap{0.14f, 0.50f, 0.22f, 1.0f};
inline constexpr glm::vec4 kEye{0.08f, 0.08f, 0.12f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace rl::content::heroes
