/*
 * Defines the shared colours as compile-time RGBA constants, with channels from 0 to 1 and alpha
 * last. Being inline, each is one definition shared by the sources that include it, and an edit
 * takes effect once they are rebuilt. Only kRim and kHudBack are translucent; the others have
 * alpha 1.
 */
#pragma once
// The main page's colours: bright, saturated buttons on dark translucent HUD panels.
#include <glm/glm.hpp>

namespace rl::content::ui::look {

inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kRim{0.05f, 0.06f, 0.2f, 0.92f};         // text outlines
// With ordinary alpha blending, 0.62 lets 38% of what lies behind show through.
inline constexpr glm::vec4 kHudBack{0.05f, 0.07f, 0.18f, 0.62f};    // HUD panels and pills
inline constexpr glm::vec4 kTitleTop{1.0f, 0.96f, 0.45f, 1.0f};
inline constexpr glm::vec4 kTitleBottom{1.0f, 0.52f, 0.08f, 1.0f};
inline constexpr glm::vec4 kTitleDepth{0.55f, 0.12f, 0.05f, 1.0f};
inline constexpr glm::vec4 kRibbon{0.9f, 0.2f, 0.32f, 1.0f};
inline constexpr glm::vec4 kBlue{0.16f, 0.54f, 0.98f, 1.0f};
inline constexpr glm::vec4 kPurple{0.6f, 0.33f, 0.95f, 1.0f};
inline constexpr glm::vec4 kGoldButton{1.0f, 0.7f, 0.1f, 1.0f};
inline constexpr glm::vec4 kOrange{1.0f, 0.45f, 0.2f, 1.0f};
inline constexpr glm::vec4 kGreen{0.2f, 0.78f, 0.36f, 1.0f};
inline constexpr glm::vec4 kSlate{0.42f, 0.5f, 0.66f, 1.0f};
inline constexpr glm::vec4 kNavy{0.24f, 0.38f, 0.82f, 1.0f};
inline constexpr glm::vec4 kPink{0.95f, 0.34f, 0.62f, 1.0f};
inline constexpr glm::vec4 kRed{0.92f, 0.2f, 0.22f, 1.0f};
inline constexpr glm::vec4 kSkyBlue{0.2f, 0.7f, 0.95f, 1.0f};
inline constexpr glm::vec4 kKeyBlue{0.25f, 0.45f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.2f, 1.0f};
inline constexpr glm::vec4 kOrangeText{1.0f, 0.62f, 0.15f, 1.0f};
inline constexpr glm::vec4 kGreenText{0.5f, 1.0f, 0.45f, 1.0f};
// Equal to kWhite but a constant of its own, so either can change without the other.
inline constexpr glm::vec4 kSkin{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace rl::content::ui::look
