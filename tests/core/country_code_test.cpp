// The language-to-country table the score server groups players by.
#include "online/country_code.h"

#include <gtest/gtest.h>

#include <set>

#include "localization/all_languages.h"
#include "platform/device/system_language.h"

namespace rl {
namespace {

// Follows a device locale through SystemLanguageFromCode to a country code, and from there to an
// index in the game's own language list. The expected codes are the table's own, not standard
// ones: Greek gives "JR" and Czech "HK". A language without an entry gives the text "Null", not an
// empty string.
TEST(CountryCode, KeepsTheServersOwnCodesAndGivesNullForTheRest) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"en-US", "US"}, {"eu", "US"}, {"cs", "HK"},    {"el", "JR"},    {"bg", "BJ"},   {"fo", "FU"},
        {"sr", "SP"},    {"vi", "VN"}, {"zh-TW", "CN"}, {"zh-CN", "CN"}, {"ca", "ES"},   {"nl", "BE"},
        {"ar", "SA"},    {"ja", "JP"}, {"ko", "KR"},    {"hi", "Null"},  {"xx", "Null"}, {"", "Null"},
    };
    for (auto [locale, code] : cases)
        EXPECT_EQ(CountryCode::ToCountryCode(SystemLanguageFromCode(locale)), code) << locale;
    EXPECT_EQ(CountryCode::ToCountryCode(SystemLanguage::Unknown), "Null");
    std::set<SystemLanguage> keys;
    // insert reports false for a language already seen, so a second entry for it fails even if its
    // code is the same.
    for (const auto& [lang, code] : CountryCode::COUTRY_CODES) EXPECT_TRUE(keys.insert(lang).second) << code;
}

TEST(AllLanguagesList, ElevenLanguagesWhoseCodesMatchTheirCountries) {
    EXPECT_EQ(AllLanguages::listLanguage[10], "Tiếng Việt");
    EXPECT_EQ(AllLanguages::IndexOfShort("VN"), 10);
    EXPECT_EQ(AllLanguages::IndexOfShort("US"), -1);
    EXPECT_EQ(AllLanguages::ShortAt(42), "EN");
    EXPECT_FALSE(AllLanguages::IsSupported(-1));
    // Every language but English is reached from its device language through the country table.
    const char* locales[] = {"en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh", "vi"};
    // Starts at 1 because English maps to "US", which the list does not know. For i = 10, "vi"
    // gives "VN", found at 10.
    for (int i = 1; i < AllLanguages::kLanguageCount; ++i)
        EXPECT_EQ(AllLanguages::IndexOfShort(CountryCode::ToCountryCode(SystemLanguageFromCode(locales[i]))), i)
            << locales[i];
}

}  // namespace
}  // namespace rl
