// The system language: locale codes, their sources and the override.
#include "platform/device/device_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rl {
namespace {

// Checks the way from a locale code to a language: codes are mapped without regard to letter case,
// separator or encoding suffix, an override accepts only well-formed codes, and the environment is
// searched in order with the plain C and POSIX locales skipped. The override and the environment
// variables are shared by the whole process, so each test has to undo what it sets.
TEST(DeviceLocale, LocaleCodesNameTheirLanguage) {
    // For Chinese the rest of the code matters: a script decides even against the region, so
    // zh-Hans-HK is simplified, while a region alone selects the usual script, as in zh_TW. Old
    // codes such as iw still work, and codes without a match give Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"vi", SystemLanguage::Vietnamese},
        {"pt-BR", SystemLanguage::Portuguese},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"fr_CA@euro", SystemLanguage::French},
        {"EN-us", SystemLanguage::English},
        {"zh", SystemLanguage::Chinese},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"iw", SystemLanguage::Hebrew},
        {"nb-NO", SystemLanguage::Norwegian},
        {"hr", SystemLanguage::SerboCroatian},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx-YY", SystemLanguage::Unknown},
    };
    for (auto [code, language] : cases)
        EXPECT_EQ(SystemLanguageFromCode(code), language)
            << code << " gave " << SystemLanguageName(SystemLanguageFromCode(code));
}

TEST(DeviceLocale, TheOverrideTakesOnlyWellFormedCodes) {
    for (const char* ok : {"vi", "pt-BR", "zh-Hant-TW", "de_DE", "fil"})
        EXPECT_TRUE(DeviceLocale::IsValidCode(ok)) << ok;
    // The language part must be two or three letters, as x and toolong are refused, and no part
    // after a separator may be empty.
    for (const char* bad : {"", "x", "toolong", "pt-", "pt--BR", "p1", "de DE", "pt-BR!"})
        EXPECT_FALSE(DeviceLocale::IsValidCode(bad)) << bad;
    ASSERT_TRUE(DeviceLocale::SetOverride("ko-KR"));
    // A refused code leaves the earlier override in force, so ko-KR is still reported below.
    EXPECT_FALSE(DeviceLocale::SetOverride("not a code"));
    EXPECT_EQ(DeviceLocale::Code(), "ko-KR");
    EXPECT_EQ(DeviceLocale::Language(), SystemLanguage::Korean);
    DeviceLocale::ClearOverride();
}

TEST(DeviceLocale, TheEnvironmentIsReadInLocaleOrder) {
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang, *expected;
    };
    // A value names a locale only after its encoding is cut off, and LANGUAGE may hold a list
    // whose first entry counts. In the last row POSIX names no language, so the search goes on
    // from LC_ALL to LANG and finds de_DE.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, "vi_VN.UTF-8", "vi_VN"},
        {nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8", "ja_JP"},
        {"fr:en", nullptr, nullptr, "en_US.UTF-8", "fr"},
        {nullptr, "POSIX", nullptr, "de_DE", "de_DE"},
    };
    // A null entry removes the variable rather than leaving it, so a value from the previous row
    // can't leak into the next.
    auto set = [](const char* name, const char* v) { v ? setenv(name, v, 1) : unsetenv(name); };
    for (const Case& c : cases) {
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(DeviceLocale::FromEnvironment(), c.expected);
    }
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // With LANG naming no language, the Vietnamese answer below can only come from the SDL
    // setting.
    setenv("LANG", "C.UTF-8", 1);
    setenv("SDL_PREFERRED_LOCALES", "vi_VN", 1);  // how tests and users steer SDL's answer
    EXPECT_EQ(DeviceLocale::Language(), SystemLanguage::Vietnamese);
    unsetenv("SDL_PREFERRED_LOCALES");
}

}  // namespace
}  // namespace rl
