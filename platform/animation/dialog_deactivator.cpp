/*
 * Switches its own object off through a named operation, registered on construction or earlier by
 * a direct call.
 */
#include "platform/animation/dialog_deactivator.h"

#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

DialogDeactivator::DialogDeactivator() { RegisterOperations(); }

void DialogDeactivator::RegisterOperations() {
    // The static initialiser runs once, so constructing more deactivators doesn't register again.
    static const bool once = [] {
        OperationRegistry::Register<DialogDeactivator>("DeactiveBox", &DialogDeactivator::DeactiveBox);
        return true;
    }();
    (void)once;
}

void DialogDeactivator::DeactiveBox() { gameObject()->SetActive(false); }

}  // namespace rl
