// Modules: every field made readable by scripted runs under its own name.
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "core/modules.h"
#include "platform/debug/inspector.h"

namespace rl {
namespace {

using nlohmann::json;

// Floats print as their shortest text (0.78, not 0.7799999713897705).
json ToJson(float v) {
    // The shortest text of a float fits well within 32 characters, so the result is used without
    // an error check.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0.0;
    // Parsing the text back picks the double nearest to the short decimal, which then prints with
    // the same few digits.
    std::from_chars(buf, r.ptr, d);
    return d;
}
json ToJson(int v) {
    return v;
}
json ToJson(bool v) {
    return v;
}
json ToJson(const std::string& v) {
    return v;
}
json ToJson(StatusGame v) {
    return std::string(StatusGameName(v));
}
json ToJson(const glm::vec2& v) {
    return json::array({ToJson(v.x), ToJson(v.y)});
}
// A texture is shown by its size alone, such as "texture 64x64", so two textures of equal size
// read the same.
json ToJson(const TexturePtr& t) {
    if (!t) return nullptr;
    return "texture " + std::to_string(t->width()) + "x" + std::to_string(t->height());
}
json ToJson(const Modules::AudioClipPtr& c) {
    return c ? json(c->name()) : json(nullptr);
}

template <class T>
json ToJson(const Handle<T>& h) {
    T* p = h.get();
    // An empty handle, or one whose object is gone, prints as null.
    if (!p) return nullptr;
    // Only the branch that fits T is compiled: a game object has its own name, while a component
    // gives the name of the object it sits on.
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return p->name;
    } else {
        GameObject* g = p->gameObject();
        return g ? json(g->name) : json(nullptr);
    }
}
json ToJson(const ListMissionsClass& m) {
    return {{"icon", ToJson(m.icon)}, {"model", ToJson(m.model)}};
}
json ToJson(const ListChallengeClass& c) {
    return {{"value", c.value}, {"model", ToJson(c.model)}};
}

// Keep this below the overloads for single values: plain types such as int and float are looked up
// only among those declared before the template.
template <class T>
json ToJson(const std::vector<T>& list) {
    // Starting from an array makes an empty list print as [] and not as null.
    json a = json::array();
    for (const T& v : list) a.push_back(ToJson(v));
    return a;
}

}  // namespace

void Modules::RegisterInspector() {
// Each getter reads its field when asked, not at registration, so scripts see the current value.
#define MODULES_FIELD(type, name, init) Inspector::Register(#name, [] { return ToJson(Modules::name); });
#define MODULES_PRIVATE_FIELD(type, name, init) Inspector::Register(#name, [] { return ToJson(Modules::name); });
#include "core/modules_fields.inc"
    // The challenge's letters as one word each, so a script can write `expect textColect == "RU"`.
    auto joined = [](const StringList& letters) {
        std::string word;
        for (const std::string& l : letters) word += l;
        return json(word);
    };
    // The letters "R" and "U" read as "RU" here, and an empty list as "".
    Inspector::Register("textRequire", [joined] { return joined(Modules::listTextRequire); });
    Inspector::Register("textColect", [joined] { return joined(Modules::listTextColect); });
}

}  // namespace rl
