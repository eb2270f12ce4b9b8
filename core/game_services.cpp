/*
 * Backs the debug commands and readable names with the game's own storage, clock and locale.
 * Install puts SaveValue and two lambdas into the script hooks, then registers the inspector
 * prefixes. Writing and reading both ask IsPlainIntegerKey which of the two storage forms a key
 * uses, so a saved value is read back the way it was stored.
 */
#include "core/game_services.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "localization/language_switch.h"
#include "platform/debug/inspector.h"
#include "platform/debug/script_hooks.h"
#include "platform/device/device_clock.h"
#include "platform/device/device_identifier.h"
#include "platform/device/device_locale.h"
#include "platform/storage/key_value_store.h"

namespace rl {

bool GameServices::IsPlainIntegerKey(std::string_view key) {
    if (key == "SaveVersionCode" || key == "SaveTotalUseGame") return true;
    static constexpr std::array<std::string_view, 2> kStampPrefixes{"GetKey", "GetSkis"};
    static constexpr std::array<std::string_view, 6> kParts{"Year", "Month", "Day", "Hour", "Minute", "Second"};
    // The exact length check rejects names with extra text in the middle: "GetKeyYear" is 6 + 4
    // characters and passes, while "GetKeyLastYear" has the right start and end but is too long.
    for (std::string_view p : kStampPrefixes)
        if (key.starts_with(p))
            for (std::string_view part : kParts)
                if (key.size() == p.size() + part.size() && key.ends_with(part)) return true;
    return false;
}

bool GameServices::SaveValue(const std::string& key, const std::string& value, std::string& error) {
    if (key.empty()) {
        error = "the key is empty";
        return false;
    }
    if (IsPlainIntegerKey(key)) {
        int n = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), n);
        // from_chars stops at the first character it can't use, so "12abc" yields 12 with the
        // pointer short of the end. A number too big for int sets ec instead.
        if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) {
            error = key + " holds a whole number, not '" + value + "'";
            return false;
        }
        KeyValueStore::SetInt(key, n);
    } else {
        // The device key has to be in place before SaveData runs, and the "saved" reader below
        // sets the same one.
        SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());
        SaveLoadData::SaveData(key, value, true);
    }
    // The value has already been set by now, so false here reports only the failed write.
    if (!KeyValueStore::Save()) {
        error = "the saved data could not be written";
        return false;
    }
    return true;
}

void GameServices::Install() {
    ScriptHooks& hooks = ScriptHooks::Get();
    hooks.saveValue = &GameServices::SaveValue;
    hooks.setDateTime = [](const std::string& text, std::string& error) {
        auto t = LocalDateTime::Parse(text);
        // Text that doesn't parse leaves the clock as it was.
        if (!t) {
            error = "not a date and time: '" + text + "' (YYYY-MM-DD HH:MM:SS)";
            return false;
        }
        DeviceClock::Set(*t);
        return true;
    };
    hooks.setLanguage = [](const std::string& code, std::string& error) {
        if (!DeviceLocale::SetOverride(code)) {
            error = "not a language code: '" + code + "' (like vi or pt-BR)";
            return false;
        }
        return true;
    };

    LanguageSwitch::Install();
    Modules::RegisterInspector();
    Inspector::RegisterPrefix("saved", [](std::string_view key) -> std::optional<nlohmann::json> {
        const std::string k(key);
        if (IsPlainIntegerKey(k)) {
            // A missing key reads as null, which keeps it distinct from a stored 0.
            if (!KeyValueStore::HasKey(k)) return nlohmann::json(nullptr);
            return nlohmann::json(KeyValueStore::GetInt(k));
        }
        SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());  // as LoadDataSave reads it
        return nlohmann::json(SaveLoadData::LoadData(k, true));
    });
    Inspector::RegisterPrefix("device", [](std::string_view field) -> std::optional<nlohmann::json> {
        if (field == "now") return nlohmann::json(DeviceClock::Now().ToString());
        if (field == "language") return nlohmann::json(DeviceLocale::Code());
        // Any other field name gives no value at all, rather than a JSON null.
        return std::nullopt;
    });
}

}  // namespace rl
