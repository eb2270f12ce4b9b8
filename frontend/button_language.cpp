/*
 * Passes a press on a language row to the list dialog, and does nothing if either is gone.
 */
#include "frontend/button_language.h"

#include "frontend/message_list_language.h"
#include "platform/core/game_object.h"

namespace rl {

void ButtonLanguage::ClickButton() {
    if (GameObject* box = listLanguageBox.get())
        if (MessageListLanguage* list = box->GetComponent<MessageListLanguage>()) list->ChangeLanguage(indexLang);
}

}  // namespace rl
