/*
 * Fills the share dialog and keeps its button in step with whether a post is possible, leaving the
 * share itself to Modules::ClickShareFB.
 */
#include "online/message_share_fb.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "online/facebook_controller.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

void MessageShareFB::StartShowMessage() {
    DialogHelpers::SetText(textTitle.get(), "menuShare");
    DialogHelpers::SetText(textNote.get(), "menuNoteShare");
    if (Text* note = textNote.get()) note->font = FontRole::B;
    DialogHelpers::SetText(textButton.get(), "menuButtonShare");
    // Sets the button's state now instead of leaving it to the next frame.
    Update();
}

void MessageShareFB::Update() {
    if (Button* b = buttonShare.get()) b->SetInteractable(FacebookController::PostPossible());
}

void MessageShareFB::ButtonShareClick() {
    if (!FacebookController::PostPossible()) return;  // the button is greyed then; a key press finds nothing to do either
    Modules::ClickShareFB();
    // Closes without waiting for the outcome; the hero reward is given later, by the share's own
    // callback.
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    DialogHelpers::PlayButtonSound();
}

void MessageShareFB::RegisterOperations() {
    OperationRegistry::Register<MessageShareFB>("StartShowMessage", &MessageShareFB::StartShowMessage);
}

}  // namespace rl
