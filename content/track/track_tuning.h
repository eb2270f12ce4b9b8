#pragma once
// Every tuning value of the track content in one place: world scale, piece and obstacle sizes,
// the runner motion the fairness rules assume, pickup chances and the palette. One unit ≈ 0.5 m,
// lanes at x = -5, 0, 5, the track runs along +z and a piece's near end faces the runner.
#include <glm/glm.hpp>

#include "core/type_items.h"

namespace rl::content::track {

// ---------------------------------------------------------------- world scale
inline constexpr float kLaneWidth = 5.0f;
inline constexpr int kLaneCount = 3;
// Lane index -1, 0, 1 → x.
constexpr float LaneX(int lane) { return static_cast<float>(lane) * kLaneWidth; }

inline constexpr float kPieceMinLength = 30.0f;
inline constexpr float kPieceMaxLength = 90.0f;

// ---------------------------------------------------------------- ground
inline constexpr float kGroundColliderWidth = 20.0f;  // walkable box under all lanes, top at y = 0
inline constexpr float kGroundColliderDepth = 1.0f;
inline constexpr float kBedWidth = 18.0f;             // the light track bed under the lanes
inline constexpr float kGravelWidth = 4.2f;           // one gravel strip per lane
inline constexpr float kSleeperLength = 3.3f;
inline constexpr float kSleeperDepth = 0.55f;
inline constexpr float kSleeperGap = 1.6f;
inline constexpr float kRailGauge = 1.5f;              // rails at lane x ± gauge / 2
inline constexpr float kRailHeight = 0.26f;
inline constexpr float kGrassWidth = 90.0f;
inline constexpr float kSideWallX = 8.25f;             // centre of the invisible side walls
inline constexpr float kSideWallThickness = 1.5f;      // inner faces at x = ±7.5, between lane and fence
inline constexpr float kSideWallHeight = 6.0f;
inline constexpr float kFenceX = 9.0f;
inline constexpr float kFencePostGap = 3.0f;
inline constexpr float kFenceHeight = 1.6f;
inline constexpr float kLampX = 10.5f;
inline constexpr float kLampGap = 22.5f;
inline constexpr float kLampHeight = 6.5f;
// A signal head on every other lamp post (alternating sides), its light changing red, green,
// yellow after a pause drawn from kSignalTimeChange seconds.
inline constexpr float kSignalHeight = 3.4f;
inline constexpr float kSignalTimeChange[2] = {2.5f, 6.0f};
inline constexpr float kSignalEmission = 0.9f;
// A wind turbine beyond the fence of yard pieces, its rotor facing the runner.
inline constexpr float kTurbineX = 25.0f;
inline constexpr float kTurbineHeight = 14.0f;
inline constexpr float kTurbineSpin = 70.0f;  // degrees per second

// ---------------------------------------------------------------- trains
inline constexpr float kTrainWidth = 3.8f;
inline constexpr float kTrainHeight = 6.0f;      // roof top: above a normal jump, under a sneakers jump
inline constexpr float kTrainRoofSlab = 0.3f;    // the walkable roof on top of the body
inline constexpr float kTrainShortLength = 30.0f;
inline constexpr float kTrainLength = 36.0f;
inline constexpr float kTrainLongLength = 40.0f;
inline constexpr float kRampLength = 16.0f;      // climbs the full train height at the near end
inline constexpr float kRampWidth = 3.6f;
inline constexpr float kRampThickness = 0.6f;
// Own movement of an oncoming train per physics step at game speed 1 (toward the runner).
inline constexpr float kMovingTrainSpeed = -0.25f;
inline constexpr int kMovingHornChance = 80;     // percent

// ---------------------------------------------------------------- barriers
inline constexpr float kJumpBarrierHeight = 1.8f;  // cleared by a normal jump
inline constexpr float kBarrierWidth = 4.2f;
inline constexpr float kJumpBarrierDepth = 0.5f;
inline constexpr float kRollGap = 1.5f;            // free height under a roll barrier
inline constexpr float kRollBarrierTop = 6.5f;     // too tall to jump over
inline constexpr float kRollBarrierDepth = 0.5f;
inline constexpr float kDodgeHeight = 7.0f;        // full height: only a lane change passes
inline constexpr float kDodgeDepth = 2.5f;
inline constexpr float kDividerX = 2.5f;           // lane dividers stand halfway between lanes
inline constexpr float kDividerThickness = 0.6f;
inline constexpr float kDividerHeight = 6.0f;
inline constexpr float kTunnelCeiling = 10.0f;     // inside height: trains fit, sneakers jumps do not
inline constexpr float kTunnelRoofThickness = 1.2f;
inline constexpr float kGateHeight = 11.0f;

// ---------------------------------------------------------------- coins and pickups
inline constexpr float kCoinHeight = 1.2f;         // coin centre above the surface it floats over
inline constexpr float kCoinRadius = 0.65f;
inline constexpr float kCoinSpacing = 3.0f;
inline constexpr float kCoinArcRise = 3.6f;        // top of a coin arc over a jump barrier
inline constexpr float kCoinArcHalfLength = 12.0f;
inline constexpr float kCoinSpin = 160.0f;         // degrees per second
inline constexpr float kPickupHeight = 1.4f;
inline constexpr float kPickupSpin = 90.0f;
inline constexpr float kPickupTriggerSize = 1.8f;
inline constexpr float kPickupScale = 1.5f;       // pickup models are built about 1.2 across
inline constexpr float kRingRadius = 1.5f;
inline constexpr float kRingWidth = 0.2f;
// Chances (percent) that a pickup is shown when its piece is laid; the rest shows its alternative.
inline constexpr int kPowerUpChance = 35;
inline constexpr int kRarePickupChance = 15;
inline constexpr int kKeyChance = 25;
inline constexpr int kMysteryBoxChance = 30;
inline constexpr int kBonusRoadChance = 20;
inline constexpr int kBalloonChance = 20;
inline constexpr int kTokenChance = 60;
inline constexpr int kAltObstacleChance = 65;      // an obstacle that may turn into its alternative
inline constexpr int kSubstituteChance = 30;       // a piece replaced by one of its substitutes

// ---------------------------------------------------------------- bonus road
inline constexpr float kBonusTileLength = 10.0f;
inline constexpr float kBonusTileWidth = 4.6f;
inline constexpr float kBonusTileThickness = 0.8f;

// ---------------------------------------------------------------- speeds and the runner's reactions
// Track units per second per unit of game speed (numEditSpeed): 30 u/s at the start (0.78),
// about 58 at the top (1.5).
inline constexpr float kTrackSpeedPerGameSpeed = 38.5f;
inline constexpr float kPhysicsStepsPerSecond = 50.0f;
inline constexpr float kMovingStartDistance = 100.0f;  // rangeRunObj
inline constexpr float kStartSpeed = 30.0f;
inline constexpr float kTopSpeed = 60.0f;
// Seconds the fairness rules give each move, scaled by the track speed into units.
inline constexpr float kReactionTime = 0.7f;    // between two patterns that need different answers
inline constexpr float kLaneChangeTime = 0.2f;
inline constexpr float kJumpTime = 0.8f;        // take-off to landing
inline constexpr float kJumpClearFrom = 0.1f;   // high enough over a barrier from ...
inline constexpr float kJumpClearTo = 0.6f;     // ... to
inline constexpr float kRollTime = 0.6f;
inline constexpr float kDropTime = 0.35f;       // falling off a roof to the ground
inline constexpr float kMaxJumpable = 2.0f;     // tallest barrier a normal jump clears
// Units of a piece's near and far ends that need no new move (half the reaction distance at top
// speed each, so two pieces side by side still leave the full distance between their patterns).
inline constexpr float kEdgeCalm = kReactionTime * kTopSpeed * 0.5f;

// ---------------------------------------------------------------- palette
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kTrackBed{0.86f, 0.72f, 0.56f, 1.0f};
inline constexpr glm::vec4 kGravel{0.64f, 0.60f, 0.62f, 1.0f};
inline constexpr glm::vec4 kSleeper{0.58f, 0.38f, 0.25f, 1.0f};
inline constexpr glm::vec4 kRail{0.84f, 0.88f, 0.95f, 1.0f};
inline constexpr glm::vec4 kRailBase{0.45f, 0.42f, 0.44f, 1.0f};
inline constexpr glm::vec4 kLampPole{0.34f, 0.38f, 0.48f, 1.0f};
inline constexpr glm::vec4 kLampLight{1.0f, 0.92f, 0.55f, 1.0f};
inline constexpr glm::vec4 kSignalRed{1.0f, 0.16f, 0.12f, 1.0f};
inline constexpr glm::vec4 kSignalGreen{0.20f, 1.0f, 0.35f, 1.0f};
inline constexpr glm::vec4 kSignalYellow{1.0f, 0.80f, 0.10f, 1.0f};
inline constexpr glm::vec4 kSignalHousing{0.16f, 0.17f, 0.22f, 1.0f};
inline constexpr glm::vec4 kTurbine{0.94f, 0.95f, 0.97f, 1.0f};
inline constexpr glm::vec4 kWindow{0.16f, 0.22f, 0.40f, 1.0f};
inline constexpr glm::vec4 kWindowShine{0.55f, 0.75f, 0.95f, 1.0f};
inline constexpr glm::vec4 kHeadlight{1.0f, 0.97f, 0.70f, 1.0f};
inline constexpr glm::vec4 kUndercarriage{0.20f, 0.20f, 0.24f, 1.0f};
inline constexpr glm::vec4 kRampSteel{0.70f, 0.72f, 0.78f, 1.0f};
inline constexpr glm::vec4 kRampStripe{1.0f, 0.78f, 0.12f, 1.0f};
inline constexpr glm::vec4 kBarrierRed{0.93f, 0.14f, 0.14f, 1.0f};
inline constexpr glm::vec4 kBarrierLeg{0.85f, 0.86f, 0.90f, 1.0f};
inline constexpr glm::vec4 kBarrierLamp{1.0f, 0.65f, 0.10f, 1.0f};
inline constexpr glm::vec4 kConcrete{0.80f, 0.78f, 0.76f, 1.0f};
inline constexpr glm::vec4 kConcreteDark{0.58f, 0.57f, 0.60f, 1.0f};
inline constexpr glm::vec4 kTunnelInside{0.36f, 0.33f, 0.38f, 1.0f};
inline constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.16f, 1.0f};
inline constexpr glm::vec4 kCoinRim{1.0f, 0.62f, 0.08f, 1.0f};
inline constexpr glm::vec4 kKeyBlue{0.22f, 0.55f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMysteryPurple{0.62f, 0.24f, 0.90f, 1.0f};
inline constexpr glm::vec4 kBonusGold{1.0f, 0.84f, 0.30f, 1.0f};
inline constexpr glm::vec4 kBonusEdge{1.0f, 0.45f, 0.75f, 1.0f};
inline constexpr glm::vec4 kBonusUnder{0.55f, 0.35f, 0.85f, 1.0f};
inline constexpr glm::vec4 kCloud{1.0f, 0.98f, 0.97f, 1.0f};
// Bonus-road sections by road (sky, rainbow) and lane (-1, 0, 1): cool colours so the coins stand out.
inline constexpr glm::vec4 kBonusTiles[2][3] = {
    {{0.40f, 0.72f, 1.0f, 1.0f}, {0.52f, 0.80f, 1.0f, 1.0f}, {0.40f, 0.72f, 1.0f, 1.0f}},
    {{1.0f, 0.50f, 0.72f, 1.0f}, {0.66f, 0.50f, 1.0f, 1.0f}, {0.36f, 0.86f, 0.80f, 1.0f}},
};

// Scenery and model accents.
inline constexpr glm::vec4 kTreeTrunk{0.50f, 0.34f, 0.22f, 1.0f};
inline constexpr glm::vec4 kSunlitWall{0.95f, 0.80f, 0.70f, 1.0f};  // downtown fronts drift toward it
inline constexpr glm::vec4 kContainers[4] = {{0.90f, 0.30f, 0.22f, 1.0f}, {0.18f, 0.55f, 0.80f, 1.0f},
                                             {0.98f, 0.72f, 0.20f, 1.0f}, {0.30f, 0.70f, 0.45f, 1.0f}};
inline constexpr glm::vec4 kCrane{0.98f, 0.55f, 0.15f, 1.0f};
inline constexpr glm::vec4 kBrick{0.78f, 0.40f, 0.30f, 1.0f};
inline constexpr glm::vec4 kFlame{1.0f, 0.92f, 0.30f, 1.0f};
inline constexpr glm::vec4 kTrampolineRim{0.95f, 0.22f, 0.22f, 1.0f};
inline constexpr glm::vec4 kWicker{0.72f, 0.52f, 0.30f, 1.0f};
inline constexpr glm::vec4 kChestWood{0.72f, 0.42f, 0.18f, 1.0f};
inline constexpr glm::vec4 kHoverGlow{0.40f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kRainbow[5] = {{1.0f, 0.25f, 0.30f, 1.0f}, {1.0f, 0.60f, 0.15f, 1.0f}, {1.0f, 0.92f, 0.25f, 1.0f},
                                          {0.30f, 0.85f, 0.40f, 1.0f}, {0.30f, 0.55f, 1.0f, 1.0f}};
inline constexpr glm::vec4 kSparkPale{1.0f, 0.97f, 0.70f, 1.0f};
inline constexpr glm::vec4 kSparkBlue{0.60f, 0.80f, 1.0f, 1.0f};

// Each pickup kind's own colour (its model and its ring), by TypeItems value.
inline constexpr glm::vec4 kPickupColors[kTypeItemsCount] = {
    kCoinGold,                    // coin
    kKeyBlue,                     // key
    {0.45f, 1.0f, 0.25f, 1.0f},   // sneaker
    {1.0f, 0.22f, 0.25f, 1.0f},   // magnet
    {1.0f, 0.55f, 0.10f, 1.0f},   // jetpack
    {0.25f, 0.65f, 1.0f, 1.0f},   // trampoline
    {0.15f, 0.90f, 1.0f, 1.0f},   // xpoint
    {1.0f, 0.40f, 0.72f, 1.0f},   // hoverboard
    {1.0f, 0.62f, 0.10f, 1.0f},   // scoreBooster
    {0.35f, 0.45f, 1.0f, 1.0f},   // headStart
    kMysteryPurple,               // mysteryBox
    {0.70f, 0.35f, 1.0f, 1.0f},   // hoverbike
    {1.0f, 0.30f, 0.42f, 1.0f},   // balloon
    {0.40f, 0.95f, 0.55f, 1.0f},  // missions
    {1.0f, 0.90f, 0.30f, 1.0f},   // challenge
    kWhite,                       // nextGate
    {1.0f, 0.85f, 0.35f, 1.0f},   // roadBonus
    kBonusGold,                   // boxBonus
    kWhite,                       // startTunner
    kWhite,                       // endTunner
};

// A train's paint: the body, the stripe along it and its roof vents.
struct Livery {
    glm::vec4 body, stripe, roof;
};
inline constexpr Livery kLiveryRed{{0.93f, 0.22f, 0.20f, 1.0f}, {1.0f, 0.94f, 0.82f, 1.0f}, {0.75f, 0.76f, 0.80f, 1.0f}};
inline constexpr Livery kLiveryBlue{{0.20f, 0.46f, 0.93f, 1.0f}, {1.0f, 0.86f, 0.22f, 1.0f}, {0.80f, 0.82f, 0.86f, 1.0f}};
inline constexpr Livery kLiveryYellow{{1.0f, 0.80f, 0.14f, 1.0f}, {0.18f, 0.28f, 0.62f, 1.0f}, {0.72f, 0.72f, 0.76f, 1.0f}};
inline constexpr Livery kLiveryGreen{{0.22f, 0.74f, 0.36f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.78f, 0.80f, 0.82f, 1.0f}};
enum class LiveryKind { red, blue, yellow, green };
constexpr const Livery& LiveryOf(LiveryKind k) {
    return k == LiveryKind::red    ? kLiveryRed
           : k == LiveryKind::blue ? kLiveryBlue
           : k == LiveryKind::yellow ? kLiveryYellow
                                     : kLiveryGreen;
}

// A normal scene's surroundings.
struct Theme {
    glm::vec4 grass, fencePost, fenceRail, tree, house, roofTile;
};
inline constexpr Theme kThemeYard{{0.46f, 0.80f, 0.34f, 1.0f}, {1.0f, 0.97f, 0.92f, 1.0f}, {0.98f, 0.56f, 0.26f, 1.0f},
                                  {0.24f, 0.62f, 0.28f, 1.0f}, {1.0f, 0.88f, 0.66f, 1.0f}, {0.86f, 0.32f, 0.26f, 1.0f}};
inline constexpr Theme kThemeDowntown{{0.55f, 0.76f, 0.42f, 1.0f}, {0.86f, 0.88f, 0.92f, 1.0f}, {0.25f, 0.55f, 0.95f, 1.0f},
                                      {0.30f, 0.68f, 0.40f, 1.0f}, {0.78f, 0.80f, 0.90f, 1.0f}, {0.35f, 0.40f, 0.62f, 1.0f}};
inline constexpr Theme kThemeHarbour{{0.62f, 0.82f, 0.38f, 1.0f}, {0.96f, 0.90f, 0.80f, 1.0f}, {0.10f, 0.70f, 0.68f, 1.0f},
                                     {0.36f, 0.66f, 0.26f, 1.0f}, {0.92f, 0.56f, 0.42f, 1.0f}, {0.20f, 0.52f, 0.72f, 1.0f}};
inline constexpr Theme kThemeSky{{0.70f, 0.62f, 0.95f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.50f, 0.78f, 1.0f},
                                 {0.95f, 0.75f, 0.95f, 1.0f}, {1.0f, 0.92f, 0.70f, 1.0f}, {1.0f, 0.60f, 0.40f, 1.0f}};

}  // namespace rl::content::track
