/*
 * Converts runner states to names and back through one table indexed by the enum's value, so the
 * table must keep the enum's order.
 */
#include "runner/status_hero.h"

#include <array>

namespace rl {

namespace {
constexpr std::array<std::string_view, 10> kNames = {"idle", "run",  "jump",  "down",  "left",
                                                     "right", "fall", "fallA", "fallB", "fallC"};
}

std::string_view StatusHeroName(StatusHero value) {
    const auto i = static_cast<size_t>(value);
    // A negative value becomes a huge index and also gives the empty name.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<StatusHero> StatusHeroFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<StatusHero>(i);
    return std::nullopt;
}

}  // namespace rl
