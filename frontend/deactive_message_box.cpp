/*
 * Binds two operation names to methods of this component, so that animations can call them by
 * name. Constructing one instance is enough to have both registered.
 */
#include "frontend/deactive_message_box.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

DeactiveMessageBox::DeactiveMessageBox() { RegisterOperations(); }

void DeactiveMessageBox::DeactiveBox() { gameObject()->SetActive(false); }
void DeactiveMessageBox::PlayAudioShow() { DialogHelpers::PlaySound(Modules::audioShowMessage); }

void DeactiveMessageBox::RegisterOperations() {
    // Both the constructor and InRunDialogOperations::Register come through here; whichever runs
    // first registers the names, and later calls return at once.
    static bool done = false;
    if (done) return;
    done = true;
    OperationRegistry::Register<DeactiveMessageBox>("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
    OperationRegistry::Register<DeactiveMessageBox>("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
}

}  // namespace rl
