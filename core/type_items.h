#pragma once
// Kinds of pickups and power-ups. In field names, saved keys and model names the sneakers are
// Power (models Shoe), the jetpack Rocket, the trampoline Jumper, the multiplier XPoint, the
// hoverbike Cable and the hoverboard Skis.
#include <optional>
#include <string_view>

namespace rl {

enum class TypeItems {
    coin = 0,
    key = 1,
    sneaker = 2,
    magnet = 3,
    jetpack = 4,
    trampoline = 5,
    xpoint = 6,
    hoverboard = 7,
    scoreBooster = 8,
    headStart = 9,
    mysteryBox = 10,
    hoverbike = 11,
    balloon = 12,
    missions = 13,
    challenge = 14,
    nextGate = 15,
    roadBonus = 16,
    boxBonus = 17,
    startTunner = 18,
    endTunner = 19,
};
constexpr int kTypeItemsCount = 20;

// The value's name ("coin", "startTunner").
std::string_view TypeItemsName(TypeItems value);
std::optional<TypeItems> TypeItemsFromName(std::string_view name);

}  // namespace rl
