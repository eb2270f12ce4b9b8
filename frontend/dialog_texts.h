#pragma once
// The English texts of the in-run dialogs and the new-best page, by text key; other keys come from
// the main page's table. The language tables replace this once every language is in.
#include <string>
#include <string_view>

namespace rl {

class DialogTexts {
public:
    static std::string Get(std::string_view key, int indexLanguage = 0);
};

}  // namespace rl
