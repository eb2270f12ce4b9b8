#pragma once
// The texts of the dialogs and the new-best page by text key, read from the language tables.
#include <string>
#include <string_view>

namespace rl {

class DialogTexts {
public:
    // The text of `key` in language `indexLanguage`, -1 (the default) for the current language; the
    // key itself when it is unknown.
    static std::string Get(std::string_view key, int indexLanguage = -1);
};

}  // namespace rl
