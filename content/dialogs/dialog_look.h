#pragma once
// Sizes, colours and timings of the in-run dialogs, the banners and the new-best page.
#include <glm/glm.hpp>

namespace rl::content::dialogs::look {

inline constexpr glm::vec4 kPanel{0.11f, 0.14f, 0.32f, 0.97f};
inline constexpr glm::vec4 kPanelInner{0.18f, 0.22f, 0.45f, 1.0f};
inline constexpr glm::vec4 kHeaderBlue{0.16f, 0.54f, 0.98f, 1.0f};
inline constexpr glm::vec4 kHeaderOrange{1.0f, 0.52f, 0.12f, 1.0f};
inline constexpr glm::vec4 kHeaderGreen{0.2f, 0.74f, 0.34f, 1.0f};
inline constexpr glm::vec4 kHeaderPink{0.95f, 0.34f, 0.62f, 1.0f};
inline constexpr glm::vec4 kGreen{0.2f, 0.78f, 0.36f, 1.0f};
inline constexpr glm::vec4 kBlue{0.16f, 0.5f, 0.98f, 1.0f};
inline constexpr glm::vec4 kRed{0.92f, 0.24f, 0.26f, 1.0f};
inline constexpr glm::vec4 kSlate{0.42f, 0.5f, 0.66f, 1.0f};
inline constexpr glm::vec4 kGrey{0.45f, 0.48f, 0.58f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.2f, 1.0f};
inline constexpr glm::vec4 kRim{0.04f, 0.05f, 0.18f, 0.95f};
inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kRingBack{0.05f, 0.07f, 0.2f, 0.9f};

inline constexpr float kPanelRadius = 26.0f;
inline constexpr float kHeaderHeight = 62.0f;
inline constexpr float kBackdropAlpha = 0.6f;
// The widest a full-width list (shop rows, leaderboards) grows on a landscape screen.
inline constexpr float kListMaxWidth = 760.0f;

inline constexpr float kCountStep = 1.0f;      // seconds per countdown number (real time)
inline constexpr float kBannerLength = 1.8f;   // seconds a bonus-road or race banner stays

// The new-best page's stage, far from the track so nothing of the run is in view.
inline constexpr glm::vec3 kStage{0.0f, 400.0f, -2000.0f};
inline constexpr glm::vec4 kStageSky{0.99f, 0.62f, 0.32f, 1.0f};

}  // namespace rl::content::dialogs::look
