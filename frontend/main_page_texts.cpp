#include "frontend/main_page_texts.h"

#include <array>
#include <utility>

namespace rl {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kEnglish{{
    {"menuTapToPlay", "Tap to play"},
    {"menuGetFree", "FREE"},
    {"menuApply", "Apply"},
    {"menuCancel", "Cancel"},
    {"menuUpVideo", "Share video"},
    {"menuMissions", "MISSIONS"},
    {"menuChallenge", "CHALLENGE"},
    {"menuTopRun", "TOP RUN"},
    {"menuHero", "HERO"},
    {"menuShop", "SHOP"},
    {"menuOnline", "ONLINE"},
    {"menuSetting", "SETTINGS"},
    {"menuShare", "SHARE"},
    {"menuInvite", "INVITE"},
    {"menuFindOpponents", "FIND OPPONENTS"},
    {"playBonusTitle", "FIRST RUN BONUS"},
    {"playBonusButton", "Collect"},
    {"playBonusContent",
     "You get <color=orange>5000</color> coins and unlock the <color=green>Vavuzuri SL</color> for the first time play."},
    {"playHighScore", "HIGH SCORE"},
    {"playSwipeLeft", "Swipe left"},
    {"playSwipeRight", "Swipe right"},
    {"playSwipeUp", "Swipe up"},
    {"playSwipeDown", "Swipe down"},
    {"playUseHoverboard", "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
    {"playBeginMove", "Gorgeous moves!\n<color=lime>Let's GO!</color>"},
    {"playKeyNeed", "NEED KEYS:"},
}};

}  // namespace

std::string_view MainPageTexts::Get(std::string_view key, int /*indexLanguage*/) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return text;
    return key;
}

}  // namespace rl
