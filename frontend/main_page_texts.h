#pragma once
// The English texts the main page shows (menu, HUD, tutorial), by their text key. The language
// tables replace this once every language is in; until then every index reads English.
#include <string_view>

namespace rl {

class MainPageTexts {
public:
    // The text of `key` ("menuTapToPlay", "playSwipeLeft", …) in language `indexLanguage`; the key
    // itself when it is unknown, so a missing text shows up on screen rather than as a blank.
    static std::string_view Get(std::string_view key, int indexLanguage = 0);
};

}  // namespace rl
