#pragma once
// The main page's texts (menu, HUD, tutorial) by their text key, read from the language tables.
#include <string_view>

namespace rl {

class MainPageTexts {
public:
    // The text of `key` ("menuTapToPlay", "playSwipeLeft", …) in language `indexLanguage`, -1 (the
    // default) for the current language; the key itself when it is unknown, so a missing text shows
    // up on screen rather than as a blank.
    static std::string_view Get(std::string_view key, int indexLanguage = -1);
};

}  // namespace rl
