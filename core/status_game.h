#pragma once
// State of the game as a whole.
#include <optional>
#include <string_view>

namespace rl {

enum class StatusGame { menu = 0, start = 1, play = 2, pause = 3, flyScene = 4, over = 5, bonusEffect = 6, stop = 7 };

// The value's name ("menu", "flyScene").
std::string_view StatusGameName(StatusGame value);
std::optional<StatusGame> StatusGameFromName(std::string_view name);

}  // namespace rl
