/*
 * Maps clip kinds to their names and back, using the enum's number as the index into a single
 * table. The forward lookup is a bounds-checked array access, and the reverse one is a linear scan
 * for an exact, case-sensitive match.
 */
#include "runner/type_ani_run.h"

#include <array>

namespace rl {

namespace {
// Entry order must match TypeAniRun: runSkis is 4, so its name sits at index 4. Too many names
// fail to compile, but too few leave empty entries at the end without an error. Inserting a kind
// in the middle also shifts the numeric ranges tested by IsRunKind and its siblings in the header.
constexpr std::array<std::string_view, kTypeAniRunCount> kNames = {
    "none",
    "idleMenu",
    "runNormal",
    "runMagnet",
    "runSkis",
    "runSkisMagnet",
    "runRocket",
    "runRocketMagnet",
    "runCable",
    "runCableMagnet",
    "runJumper",
    "runBonus",
    "jumpNormal",
    "jumpPower",
    "jumpMagnet",
    "jumpMagnetPower",
    "jumpSkis",
    "jumpSkisPower",
    "jumpSkisMagnet",
    "jumpSkisMagnetPower",
    "fallNormal",
    "fallMagnet",
    "fallSkis",
    "fallSkisMagnet",
    "fallRocket",
    "fallCable",
    "fallJumper",
    "moveNormalLeft",
    "moveMagnetLeft",
    "moveSkisLeft",
    "moveSkisMagnetLeft",
    "moveRocketLeft",
    "moveRocketMagnetLeft",
    "moveCableLeft",
    "moveCableMagnetLeft",
    "moveNormalRight",
    "moveMagnetRight",
    "moveSkisRight",
    "moveSkisMagnetRight",
    "moveRocketRight",
    "moveRocketMagnetRight",
    "moveCableRight",
    "moveCableMagnetRight",
    "downNormal",
    "downMagnet",
    "downSkis",
    "downSkisMagnet",
    "callSkis",
    "balloonUp",
    "balloonDown",
    "balloonDriver",
    "seeSideLeft",
    "seeSideRight",
    "wallLeftSkis",
    "wallRightSkis",
    "wallLeftSkisMagnet",
    "wallRightSkisMagnet",
    "dieFront",
    "dieBack",
    "dieBackScene",
    "dieCatch",
};
}  // namespace

std::string_view TypeAniRunName(TypeAniRun value) {
    const auto i = static_cast<size_t>(value);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<TypeAniRun> TypeAniRunFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TypeAniRun>(i);
    // Unknown names give nullopt, which keeps them distinct from the valid kind "none".
    return std::nullopt;
}

}  // namespace rl
