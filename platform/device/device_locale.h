#pragma once
// The device's system language: an override (the headless `lang` command, tests), else the first
// of SDL's preferred locales (SDL_PREFERRED_LOCALES overrides those), else LANGUAGE / LC_ALL /
// LC_MESSAGES / LANG.
#include <string>
#include <string_view>

#include "platform/device/system_language.h"

namespace rl {

class DeviceLocale {
public:
    // The locale code in use ("vi", "pt-BR"); empty when the system names none (C, POSIX).
    static std::string Code();
    static SystemLanguage Language() { return SystemLanguageFromCode(Code()); }

    // A code of two or three letters, then optional "-"/"_" parts of letters and digits.
    static bool IsValidCode(std::string_view code);
    // False (and no change) for a code that is not well formed.
    static bool SetOverride(std::string_view code);
    static void ClearOverride();

    // The first usable code of the locale environment variables; empty when none names a language.
    static std::string FromEnvironment();
};

}  // namespace rl
