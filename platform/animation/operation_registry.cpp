/*
 * Keeps a process-wide table from operation name to one entry per registered type, and runs an
 * operation by offering an object's components to those entries. Types are tested with
 * dynamic_cast, so a component of a derived class matches its base's entry too.
 */
#include "platform/animation/operation_registry.h"

#include <map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {
namespace {

struct Entry {
    std::type_index type;
    bool (*matches)(const Component*);
    std::function<bool(Component*)> invoker;
};

// A function-local static is built on first use, so registering from other static initialisers
// works; less<> lets find take a string_view.
std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}

}  // namespace

void OperationRegistry::Add(std::string name, std::type_index type, bool (*matches)(const Component*),
                            std::function<bool(Component*)> invoker) {
    auto& entries = Table()[std::move(name)];
    for (Entry& e : entries)
        if (e.type == type) {
            e.matches = matches;
            e.invoker = std::move(invoker);
            return;
        }
    entries.push_back({type, matches, std::move(invoker)});
}

int OperationRegistry::Invoke(GameObject* object, std::string_view name) {
    if (!object) return 0;
    auto it = Table().find(name);
    if (it == Table().end()) return 0;
    const std::vector<Entry> entries = it->second;  // an operation may register more
    Handle<GameObject> keep(object);
    int ran = 0;
    // Walk by index and handle: an operation may add components or end the object.
    for (size_t i = 0; keep && i < object->componentCount(); ++i) {
        Handle<Component> c(object->component(i));
        for (const Entry& e : entries) {
            // An operation run on an earlier component may have disabled this one, which is then
            // skipped.
            if (!c || !c->enabled()) break;
            if (e.invoker(c.get())) {
                ++ran;
                // At most one entry runs per component: if a base and a derived type both
                // registered the name, the one registered first wins.
                break;
            }
        }
    }
    return ran;
}

bool OperationRegistry::Has(const GameObject* object, std::string_view name) {
    if (!object) return false;
    auto it = Table().find(name);
    if (it == Table().end()) return false;
    // Disabled components count here, unlike in Invoke.
    for (size_t i = 0; i < object->componentCount(); ++i)
        for (const Entry& e : it->second)
            if (e.matches(object->component(i))) return true;
    return false;
}

}  // namespace rl
