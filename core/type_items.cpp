/*
 * Converts item kinds to their names and back by position in one table; the lookup by name is an
 * exact, case-sensitive scan.
 */
#include "core/type_items.h"

#include <array>

namespace rl {
namespace {
// Must keep the order of TypeItems. A forgotten last name still compiles and leaves an empty
// entry.
constexpr std::array<std::string_view, kTypeItemsCount> kNames{
    "coin",       "key",          "sneaker",   "magnet",     "jetpack",     "trampoline", "xpoint",
    "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike",   "balloon",    "missions",
    "challenge",  "nextGate",     "roadBonus", "boxBonus",   "startTunner", "endTunner"};
}

std::string_view TypeItemsName(TypeItems value) {
    const auto i = static_cast<size_t>(value);
    return i < kNames.size() ? kNames[i] : "unknown";
}

std::optional<TypeItems> TypeItemsFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TypeItems>(i);
    return std::nullopt;
}

}  // namespace rl
