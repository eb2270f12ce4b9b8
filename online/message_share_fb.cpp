#include "online/message_share_fb.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"

namespace rl {

void MessageShareFB::StartShowMessage() {
    DialogHelpers::SetText(textTitle.get(), "menuShare");
    DialogHelpers::SetText(textNote.get(), "menuNoteShare");
    if (Text* note = textNote.get()) note->font = FontRole::B;
    DialogHelpers::SetText(textButton.get(), "menuButtonShare");
}

void MessageShareFB::ButtonShareClick() {
    Modules::ClickShareFB();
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
