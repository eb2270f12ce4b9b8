#pragma once
// The scenes of the game, by the names the loader and the engine use.
#include <string_view>

namespace rl::content::scenes {

inline constexpr std::string_view kLoadingScene = "Loading";
inline constexpr std::string_view kMainGameScene = "MainGame";

}  // namespace rl::content::scenes
