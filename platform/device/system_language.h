#pragma once
// The device's system language as the platform names it, and the mapping from locale codes
// ("vi", "pt-BR", "zh-Hant-TW", "de_DE.UTF-8") to it.
#include <string_view>

namespace rl {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Persian,
    Unknown
};

// The language of a locale code; Unknown for "", "C", "POSIX" and languages we do not name.
SystemLanguage SystemLanguageFromCode(std::string_view code);
// The enumerator's name ("Vietnamese", "ChineseSimplified").
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace rl
