#pragma once
// What a scripted run can ask of layers it cannot see: writing a saved value before start-up,
// the device's clock and language. Each hook is set by the layer that owns the service;
// an unset hook makes the script verb an error.
#include <functional>
#include <string>

namespace rl {

struct ScriptHooks {
    // Writes KEY = VALUE through the saved-value layer; false with a reason in `error`.
    std::function<bool(const std::string& key, const std::string& value, std::string& error)> saveValue;
    // "YYYY-MM-DD HH:MM:SS" as the device's local date and time.
    std::function<bool(const std::string& dateTime, std::string& error)> setDateTime;
    // A language code such as "vi" or "pt-BR" as the device's system language.
    std::function<bool(const std::string& code, std::string& error)> setLanguage;

    // Gives the runner a pickup by its kind's name ("magnet", "jetpack") as if it had touched one.
    std::function<bool(const std::string& kind, std::string& error)> pickup;

    static ScriptHooks& Get();
};

}  // namespace rl
