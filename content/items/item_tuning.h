#pragma once
// Where the worn items sit on the "N01" body (bone-local, units), and the pull of their magnets.
#include <glm/glm.hpp>

namespace rl::content::items {

inline constexpr glm::vec3 kShoeOffset{0.0f, -0.05f, 0.06f};
inline constexpr glm::vec3 kMagnetOffset{0.0f, -0.18f, 0.10f};
inline constexpr glm::vec3 kRocketOffset{0.0f, 0.10f, -0.55f};
inline constexpr glm::vec3 kBoardUnderFeet{0.0f, 0.0f, 0.0f};
// The hoverboard carried on the back between rides: upright along the spine, a little smaller.
inline constexpr glm::vec3 kBackBoardOffset{0.0f, 0.0f, -0.12f};
inline constexpr glm::vec3 kBackBoardAngle{-80.0f, 0.0f, 24.0f};
inline constexpr float kBackBoardScale = 0.3f;
inline constexpr glm::vec3 kBalloonOffset{0.0f, 3.2f, 0.0f};

inline constexpr float kMagnetRadius = 22.0f;     // the magnet sweeps all three lanes
inline constexpr float kMagnetPull = 0.9f;        // units per physics step
inline constexpr float kMagnetReach = 0.8f;
inline constexpr float kLanePickRadius = 6.0f;    // sneakers and boards: coins just passed over
inline constexpr float kLanePickPull = 1.2f;

}  // namespace rl::content::items
