#pragma once
// Which clip the runner plays (mesAniRunNow) and which run family it returns to (typeAniRun,
// only runNormal … runJumper). Every kind but `none` has a clip field of the same family on
// HeroController.
#include <optional>
#include <string_view>

namespace rl {

enum class TypeAniRun {
    none = 0,  // set on a contact: the next one-shot clip to finish returns to the run clip
    idleMenu = 1,
    runNormal = 2,
    runMagnet = 3,
    runSkis = 4,
    runSkisMagnet = 5,
    runRocket = 6,
    runRocketMagnet = 7,
    runCable = 8,
    runCableMagnet = 9,
    runJumper = 10,
    runBonus = 11,
    jumpNormal = 12,
    jumpPower = 13,
    jumpMagnet = 14,
    jumpMagnetPower = 15,
    jumpSkis = 16,
    jumpSkisPower = 17,
    jumpSkisMagnet = 18,
    jumpSkisMagnetPower = 19,
    fallNormal = 20,
    fallMagnet = 21,
    fallSkis = 22,
    fallSkisMagnet = 23,
    fallRocket = 24,
    fallCable = 25,
    fallJumper = 26,
    moveNormalLeft = 27,
    moveMagnetLeft = 28,
    moveSkisLeft = 29,
    moveSkisMagnetLeft = 30,
    moveRocketLeft = 31,
    moveRocketMagnetLeft = 32,
    moveCableLeft = 33,
    moveCableMagnetLeft = 34,
    moveNormalRight = 35,
    moveMagnetRight = 36,
    moveSkisRight = 37,
    moveSkisMagnetRight = 38,
    moveRocketRight = 39,
    moveRocketMagnetRight = 40,
    moveCableRight = 41,
    moveCableMagnetRight = 42,
    downNormal = 43,
    downMagnet = 44,
    downSkis = 45,
    downSkisMagnet = 46,
    callSkis = 47,
    balloonUp = 48,
    balloonDown = 49,
    balloonDriver = 50,
    seeSideLeft = 51,
    seeSideRight = 52,
    wallLeftSkis = 53,
    wallRightSkis = 54,
    wallLeftSkisMagnet = 55,
    wallRightSkisMagnet = 56,
    dieFront = 57,
    dieBack = 58,
    dieBackScene = 59,
    dieCatch = 60,
};

inline constexpr int kTypeAniRunCount = 61;

// Run kinds: runNormal … runJumper (2 to 10).
constexpr bool IsRunKind(TypeAniRun t) { return static_cast<int>(t) >= 2 && static_cast<int>(t) <= 10; }
// Jump-or-fall kinds: jumpNormal … fallJumper (12 to 26).
constexpr bool IsJumpOrFallKind(TypeAniRun t) { return static_cast<int>(t) >= 12 && static_cast<int>(t) <= 26; }
// Jump kinds: jumpNormal … jumpSkisMagnetPower (12 to 19).
constexpr bool IsJumpKind(TypeAniRun t) { return static_cast<int>(t) >= 12 && static_cast<int>(t) <= 19; }
// Side-move kinds: moveNormalLeft … moveCableMagnetRight (27 to 42).
constexpr bool IsSideMoveKind(TypeAniRun t) { return static_cast<int>(t) >= 27 && static_cast<int>(t) <= 42; }

// The value's name ("runNormal"); empty for a value outside the table.
std::string_view TypeAniRunName(TypeAniRun value);
std::optional<TypeAniRun> TypeAniRunFromName(std::string_view name);

}  // namespace rl
