#pragma once
// The two-letter code the score server groups players by, guessed from the system language.
// The codes are the server's own strings (Czech "HK", Greek "JR", Bulgarian "BJ", Faroese "FU",
// Basque "US"): they must go out exactly as written here.
#include <array>
#include <string_view>
#include <utility>

#include "platform/device/system_language.h"

namespace rl {

class CountryCode {
public:
    // The language-to-code table; languages missing from it map to "Null".
    static const std::array<std::pair<SystemLanguage, std::string_view>, 42> COUTRY_CODES;
    static std::string_view ToCountryCode(SystemLanguage language);
};

}  // namespace rl
