/*
 * Forwards the lookup to MainPageTexts and returns the text as an owned string.
 */
#include "frontend/dialog_texts.h"

#include "frontend/main_page_texts.h"

namespace rl {

std::string DialogTexts::Get(std::string_view key, int indexLanguage) {
    return std::string(MainPageTexts::Get(key, indexLanguage));
}

}  // namespace rl
