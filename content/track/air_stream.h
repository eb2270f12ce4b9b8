#pragma once
// The game data of the air stream and the pickup effects: the air coins and air power-ups that
// HighItemsController lays while the runner flies, and its pooled sparkle and eat effects, all
// built hidden under the pool object that carries the controller.
namespace rl {
class GameObject;
class HighItemsController;
}  // namespace rl

namespace rl::content::track {

inline constexpr int kAirCoins = 24;       // 5 units apart from 50 ahead to 10 behind, with room
inline constexpr int kCoinSparkles = 10;
inline constexpr int kCoinEatEffects = 6;
inline constexpr int kItemEatEffects = 3;

// Fills `high`'s listCoins, listItems, listParCoins, listParEatCoins and listParEatItems with new
// objects under `poolOthers`.
void BuildAirStream(GameObject* poolOthers, HighItemsController* high);

}  // namespace rl::content::track
