/*
 * Finds the system's language code by trying the override, then SDL, then the locale environment
 * variables. Each call to Code() asks again, as only the override is stored. An override is
 * checked for form before it is kept; SDL's answer is passed on as it comes.
 */
#include "platform/device/device_locale.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>

#include <cctype>
#include <cstdlib>
#include <optional>

namespace rl {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> o;
    return o;
}

// Takes only the first entry of the list, as "language-country" or the language alone.
std::string FromSdl() {
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return {};
    std::string code;
    if (list[0].language && list[0].language[0]) {
        code = list[0].language;
        if (list[0].country && list[0].country[0]) code += std::string("-") + list[0].country;
    }
    // The list is the caller's to free, and the strings have been copied into code by now.
    SDL_free(list);
    return code;
}

}  // namespace

bool DeviceLocale::IsValidCode(std::string_view code) {
    size_t i = 0;
    while (i < code.size() && std::isalpha(static_cast<unsigned char>(code[i]))) ++i;
    // i is now the count of leading letters, so "e" and "engl" both fail.
    if (i < 2 || i > 3) return false;
    while (i < code.size()) {
        if (code[i] != '-' && code[i] != '_') return false;
        const size_t start = ++i;
        while (i < code.size() && std::isalnum(static_cast<unsigned char>(code[i]))) ++i;
        // A separator with nothing after it, as in "pt-" or "pt--BR", is rejected.
        if (i == start) return false;
    }
    return true;
}

bool DeviceLocale::SetOverride(std::string_view code) {
    if (!IsValidCode(code)) return false;
    Override() = std::string(code);
    return true;
}

void DeviceLocale::ClearOverride() {
    Override().reset();
}

// A variable that is unset, neutral or malformed passes the search on to the next one.
std::string DeviceLocale::FromEnvironment() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s = v;
        s = s.substr(0, s.find(':'));  // LANGUAGE is a list
        // Cuts the encoding and modifier, so "C.UTF-8" becomes "C" and is skipped, while
        // "de_DE.UTF-8" becomes "de_DE".
        const std::string head = s.substr(0, s.find_first_of(".@"));
        if (head == "C" || head == "POSIX" || head.empty()) continue;
        if (IsValidCode(head)) return head;
    }
    return {};
}

std::string DeviceLocale::Code() {
    if (Override()) return *Override();
    std::string code = FromSdl();
    if (code.empty() || code == "C" || code == "POSIX") code = FromEnvironment();
    return code;
}

}  // namespace rl
