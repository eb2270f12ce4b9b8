/*
 * Gives each clip one shared constant, so the code that registers a sound and the code that asks
 * for it cannot drift apart in spelling. The values are views of string literals: they need no
 * allocation, stay valid for the whole run and can be used in static tables. A misspelt constant
 * fails to compile, while a misspelt literal would only give a null clip at run time.
 */
#pragma once
// Names of the clips in the sound bank. The coin's name is the one the pickup effects test for.
#include <string_view>

namespace rl::content::sounds {

// Music (stereo loops).
inline constexpr std::string_view kMusicMain = "MusicMain";  // menu and run
// The two music names have no row in the SoundEffects table, which holds mono effects only; the
// names below each have one.
inline constexpr std::string_view kMusicBonusRoad = "MusicBonusRoad";

// Pickups.
inline constexpr std::string_view kEatCoin = "EatCoin";
inline constexpr std::string_view kEatKey = "EatKey";
inline constexpr std::string_view kEatSneakers = "EatSneakers";
inline constexpr std::string_view kEatMagnet = "EatMagnet";
inline constexpr std::string_view kEatMultiplier = "EatMultiplier";
inline constexpr std::string_view kEatMysteryBox = "EatMysteryBox";
// Played for the pickup; kHoverboardOn and kHoverboardBreak are separate clips for the board in
// use.
inline constexpr std::string_view kEatHoverboard = "EatHoverboard";
inline constexpr std::string_view kEatLetter = "EatLetter";
inline constexpr std::string_view kEatBonusBox = "EatBonusBox";

// Runner.
inline constexpr std::string_view kSwipeMove = "SwipeMove";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kRoll = "Roll";
inline constexpr std::string_view kStumble = "Stumble";
inline constexpr std::string_view kCrash = "Crash";
inline constexpr std::string_view kBrokenGlass = "BrokenGlass";
inline constexpr std::string_view kSurprise = "Surprise";
inline constexpr std::string_view kRevive = "Revive";

// Power-ups in use.
inline constexpr std::string_view kJetpack = "Jetpack";
inline constexpr std::string_view kTrampoline = "Trampoline";
inline constexpr std::string_view kHoverbike = "Hoverbike";
inline constexpr std::string_view kBalloon = "Balloon";
inline constexpr std::string_view kHoverboardOn = "HoverboardOn";
inline constexpr std::string_view kHoverboardBreak = "HoverboardBreak";

// Track and pursuer.
inline constexpr std::string_view kHorn = "Horn";
inline constexpr std::string_view kPursuerStart = "PursuerStart";
inline constexpr std::string_view kPursuerNear = "PursuerNear";
// Not a quieter kPursuerNear: it has its own recipe, with whistles and no voice.
inline constexpr std::string_view kPursuerFar = "PursuerFar";

// Interface.
inline constexpr std::string_view kButton = "Button";
inline constexpr std::string_view kTapPlay = "TapPlay";
inline constexpr std::string_view kDialogOpen = "DialogOpen";
inline constexpr std::string_view kCountdownTick = "CountdownTick";
inline constexpr std::string_view kCountdownGo = "CountdownGo";
inline constexpr std::string_view kOpenBox = "OpenBox";
inline constexpr std::string_view kReward = "Reward";
inline constexpr std::string_view kNewBest = "NewBest";
inline constexpr std::string_view kBonusText = "BonusText";
inline constexpr std::string_view kRaceResult = "RaceResult";  // a race is decided, won or lost

}  // namespace rl::content::sounds
