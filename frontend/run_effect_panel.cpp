/*
 * Sends its own game object the open and close triggers, with closing also registered as an
 * operation by name.
 */
#include "frontend/run_effect_panel.h"

#include "frontend/dialog_helpers.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

void RunEffectPanel::Start() {
    // Clearing startOpen also skips the timed Destroy, so this class then never removes the panel.
    if (!startOpen) return;
    DialogHelpers::Trigger(gameObject(), "TriOpen");
    Destroy(gameObject(), timeRun);
}

void RunEffectPanel::CallClose() { DialogHelpers::Trigger(gameObject(), "TriClose"); }

void RunEffectPanel::RegisterOperations() {
    OperationRegistry::Register<RunEffectPanel>("CallClose", &RunEffectPanel::CallClose);
}

}  // namespace rl
