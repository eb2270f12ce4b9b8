#include "localization/all_languages.h"

namespace rl {

const std::array<std::string_view, AllLanguages::kLanguageCount> AllLanguages::listLanguage{
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
const std::array<std::string_view, AllLanguages::kLanguageCount> AllLanguages::listLangShort{
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
const std::array<bool, AllLanguages::kLanguageCount> AllLanguages::listSupport{true, true, true, true, true, true,
                                                                               true, true, true, true, true};

std::function<std::string(int)> AllLanguages::topNoNameText = [](int) { return std::string("No name"); };

int AllLanguages::IndexOfShort(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (listLangShort[i] == code) return i;
    return -1;
}

std::string_view AllLanguages::ShortAt(int index) {
    return index >= 0 && index < kLanguageCount ? listLangShort[index] : listLangShort[0];
}

bool AllLanguages::IsSupported(int index) {
    return index >= 0 && index < kLanguageCount && listSupport[index];
}

}  // namespace rl
