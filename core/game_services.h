#pragma once
// Connects the game's state and saved progress to the engine's debug services: the scripted
// run's `save`, `date` and `lang` commands, and the names `print`/`expect` can read (every
// Modules field, "saved.KEY" for a saved value as the game would read it, "device.now",
// "device.language").
#include <string>
#include <string_view>

namespace rl {

class GameServices {
public:
    // Sets the hooks and registers the names; calling it again changes nothing.
    static void Install();

    // Keys stored as plain integers rather than through the saved-value layer: "SaveVersionCode",
    // "SaveTotalUseGame" and the time stamps "GetKey…"/"GetSkis…" + Year … Second.
    static bool IsPlainIntegerKey(std::string_view key);
    // What the `save KEY VALUE` command does: a plain integer key takes VALUE as a whole number,
    // every other key stores VALUE through the saved-value layer under this device's key.
    static bool SaveValue(const std::string& key, const std::string& value, std::string& error);
};

}  // namespace rl
