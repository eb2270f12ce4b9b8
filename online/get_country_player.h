#pragma once
// Decides the country code the score server groups the player by, once per start of the game: a
// guess from the system language when none is saved, then, when the user allows location access,
// the country a reverse-geocoding service reports for the device's position.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/device/system_language.h"

namespace rl {

class GetCountryPlayer : public Behaviour<GetCountryPlayer> {
public:
    std::string nameVarCodeCountry = "CodeCountry";  // the saved key that receives the code

    // The reverse-geocoding service's base address (a setting; empty: no geocoding).
    static inline std::string geocodeBase;

    static std::string_view ToCountryCode(SystemLanguage language);
    // The country's short name from a geocoding answer, or empty when the answer is not "OK", has
    // no country component or is not well-formed XML.
    static std::string CountryFromAnswer(std::string_view xml);

    void Start() override;

private:
    Routine Geocode();
};

}  // namespace rl
