/*
 * Answers lookups of named values for scripted runs, as JSON. Getters sit in one process-wide
 * registry, under a full name or under a prefix, and run at lookup time, so a result is the value
 * at that moment. Names that start with '@' bypass both maps and are read from the scene through
 * World. An empty optional means the name could not be resolved, while a JSON null means it was
 * understood but there is nothing to show.
 */
#include "platform/debug/inspector.h"

#include "platform/core/world.h"

namespace rl {

// The transparent std::less<> lets find() take a string_view without building a std::string first.
struct Inspector::Registry {
    std::map<std::string, Getter, std::less<>> values;
    std::map<std::string, PrefixGetter, std::less<>> prefixes;
    std::function<std::optional<std::string>(GameObject*)> textReader;
};

// Built on the first call, so a layer can register from its own static initialisation.
Inspector::Registry& Inspector::Reg() {
    static Registry r;
    return r;
}

// A second registration under the same name replaces the first getter.
void Inspector::Register(std::string name, Getter getter) { Reg().values[std::move(name)] = std::move(getter); }
void Inspector::RegisterPrefix(std::string prefix, PrefixGetter getter) {
    Reg().prefixes[std::move(prefix)] = std::move(getter);
}
void Inspector::Unregister(std::string_view name) {
    auto it = Reg().values.find(name);
    if (it != Reg().values.end()) Reg().values.erase(it);
}
void Inspector::UnregisterPrefix(std::string_view prefix) {
    auto it = Reg().prefixes.find(prefix);
    if (it != Reg().prefixes.end()) Reg().prefixes.erase(it);
}
// The text reader stays installed; only the getters go.
void Inspector::Clear() {
    Reg().values.clear();
    Reg().prefixes.clear();
}
void Inspector::SetTextReader(std::function<std::optional<std::string>(GameObject*)> reader) {
    Reg().textReader = std::move(reader);
}

std::optional<nlohmann::json> Inspector::Get(std::string_view name) {
    Registry& r = Reg();
    if (!name.empty() && name[0] == '@') {
        // Splits at the last dot, so object names may contain dots. "@CanvasMain/Score.text" has
        // it at 17, which gives the 16 characters "CanvasMain/Score" and the property "text".
        const size_t dot = name.rfind('.');
        if (dot == std::string_view::npos) return std::nullopt;
        const std::string_view path = name.substr(1, dot - 1);
        const std::string_view prop = name.substr(dot + 1);
        GameObject* g = World::Get().FindPath(path);
        // Has to come before the null test below, which would otherwise answer null instead of
        // false for a missing object.
        if (prop == "exists") return nlohmann::json(g != nullptr);
        if (!g) return nlohmann::json(nullptr);
        if (prop == "active") return nlohmann::json(g->activeInHierarchy());
        if (prop == "activeSelf") return nlohmann::json(g->activeSelf());
        if (prop == "position") {
            const glm::vec3 p = g->transform().position();
            return nlohmann::json::array({p.x, p.y, p.z});
        }
        if (prop == "x") return nlohmann::json(g->transform().position().x);
        if (prop == "y") return nlohmann::json(g->transform().position().y);
        if (prop == "z") return nlohmann::json(g->transform().position().z);
        if (prop == "text") {
            if (!r.textReader) return nlohmann::json(nullptr);
            auto t = r.textReader(g);
            return t ? nlohmann::json(*t) : nlohmann::json(nullptr);
        }
        return std::nullopt;
    }
    // A full name wins over a prefix, so a getter registered as "hero.laneNow" hides that field of
    // a "hero" prefix.
    if (auto it = r.values.find(name); it != r.values.end()) return it->second();
    // The first dot counts here: "hero.a.b" asks prefix "hero" for the field "a.b".
    const size_t dot = name.find('.');
    if (dot != std::string_view::npos) {
        if (auto it = r.prefixes.find(name.substr(0, dot)); it != r.prefixes.end())
            return it->second(name.substr(dot + 1));
    }
    return std::nullopt;
}

// Checks the form of a name without running a getter. A '@' name or a registered prefix is enough
// for true, so Get() can still return nothing for a bad path or an unknown field.
bool Inspector::Knows(std::string_view name) {
    if (!name.empty() && name[0] == '@') return true;
    Registry& r = Reg();
    if (r.values.find(name) != r.values.end()) return true;
    const size_t dot = name.find('.');
    return dot != std::string_view::npos && r.prefixes.find(name.substr(0, dot)) != r.prefixes.end();
}

}  // namespace rl
