/*
 * Holds the process's one set of hooks, created on first use.
 */
#include "platform/debug/script_hooks.h"

namespace rl {
ScriptHooks& ScriptHooks::Get() {
    static ScriptHooks hooks;
    return hooks;
}
}  // namespace rl
