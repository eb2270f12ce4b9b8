#pragma once
// Named values that scripted runs can print and compare ("statusGame", "hero.laneNow",
// "@CanvasMain/Score.text"). Layers register getters for their own fields.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rl {

class Inspector {
public:
    using Getter = std::function<nlohmann::json()>;
    // Resolves the part after "prefix." to a value, or nothing for an unknown field.
    using PrefixGetter = std::function<std::optional<nlohmann::json>(std::string_view field)>;

    static void Register(std::string name, Getter getter);
    static void RegisterPrefix(std::string prefix, PrefixGetter getter);
    static void Unregister(std::string_view name);
    static void UnregisterPrefix(std::string_view prefix);
    static void Clear();
    // Registered names, prefixes (as "prefix.*") and scene paths ("@Root/Child.active|position|text").
    static std::optional<nlohmann::json> Get(std::string_view name);
    static bool Knows(std::string_view name);

    // How "@PATH.text" reads a text; set by the UI layer.
    static void SetTextReader(std::function<std::optional<std::string>(class GameObject*)> reader);

private:
    struct Registry;
    static Registry& Reg();
};

}  // namespace rl
