/*
 * Looks up a text by key; any negative language index means the language now in use.
 */
#include "frontend/main_page_texts.h"

#include "core/modules.h"
#include "localization/all_languages.h"

namespace rl {

std::string_view MainPageTexts::Get(std::string_view key, int indexLanguage) {
    return AllLanguages::Text(key, indexLanguage < 0 ? Modules::indexLanguage : indexLanguage);
}

}  // namespace rl
