/*
 * Converts game states to their names and back through one table indexed by the enum's value, so
 * the table must keep the order of StatusGame. Names match exactly, including case.
 */
#include "core/status_game.h"

#include <array>

namespace rl {
namespace {
constexpr std::array<std::string_view, 8> kNames{"menu",     "start", "play",        "pause",
                                                 "flyScene", "over",  "bonusEffect", "stop"};
}

std::string_view StatusGameName(StatusGame value) {
    const auto i = static_cast<size_t>(value);
    return i < kNames.size() ? kNames[i] : "unknown";
}

std::optional<StatusGame> StatusGameFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<StatusGame>(i);
    return std::nullopt;
}

}  // namespace rl
