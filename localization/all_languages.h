#pragma once
// The game's eleven languages in table order (the index is Modules::indexLanguage): the name each
// is shown by, its short code (the saved "SaveSetLanguage" value, also compared with country
// codes) and whether it can be chosen.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace rl {

class AllLanguages {
public:
    static constexpr int kLanguageCount = 11;
    static const std::array<std::string_view, kLanguageCount> listLanguage;
    static const std::array<std::string_view, kLanguageCount> listLangShort;
    static const std::array<bool, kLanguageCount> listSupport;

    // Index of a short code ("VN" → 10), -1 when it is not one of ours. Exact match.
    static int IndexOfShort(std::string_view code);
    // The short code at index; "EN" for an index out of range.
    static std::string_view ShortAt(int index);
    // True for an index in range whose language is supported.
    static bool IsSupported(int index);

    // The text of `topNoName` (the name of a player who has none) in a language. The text tables
    // replace it when they load; until then every language reads the English text.
    static std::function<std::string(int index)> topNoNameText;
};

}  // namespace rl
