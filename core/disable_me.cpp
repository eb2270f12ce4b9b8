/*
 * Deactivates its own object through a method registered by name, so that an animation can call
 * it.
 */
#include "core/disable_me.h"

#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

void DisableMe::DisableObjects() { gameObject()->SetActive(false); }

void DisableMe::RegisterOperations() { OperationRegistry::Register<DisableMe>("DisableObjects", &DisableMe::DisableObjects); }

}  // namespace rl
