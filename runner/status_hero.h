#pragma once
// What the runner is doing (HeroController::statusHero). The pursuer reacts to the crash values.
#include <optional>
#include <string_view>

namespace rl {

enum class StatusHero {
    idle = 0,   // declared, never entered
    run = 1,    // running
    jump = 2,   // a jump started by the player
    down = 3,   // declared; the roll is tracked by isDown
    left = 4,   // declared
    right = 5,  // declared
    fall = 6,   // falling without a jump
    fallA = 7,  // crashed into an obstacle, front or back
    fallB = 8,  // crashed after a push-back, or frozen when the race is decided
    fallC = 9,  // caught by the pursuer
};

// The value's name ("run", "fallB").
std::string_view StatusHeroName(StatusHero value);
std::optional<StatusHero> StatusHeroFromName(std::string_view name);

}  // namespace rl
