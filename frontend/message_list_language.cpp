/*
 * Fills the language list and carries out the choice made in it. StartShowMessage clears old rows
 * and builds one per supported language, handing each row's ButtonLanguage its language index and
 * this object. ChangeLanguage stores and saves the index before anything is redrawn, because the
 * texts are then read in the current language. It ends by closing the list, as the back key does.
 */
#include "frontend/message_list_language.h"

#include <string>

#include "core/modules.h"
#include "frontend/button_language.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "frontend/key_focus.h"
#include "frontend/page_main_game.h"
#include "localization/all_languages.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace rl {

void MessageListLanguage::StartShowMessage() {
    DialogHelpers::SetText(textTitle.get(), "menuLanguage");
    GameObject* content = contentList.get();
    if (!content) return;
    GameObject* item = content->FindChildPath("Item");
    if (!item) return;
    // Rows of an earlier opening go; the template stays.
    for (size_t i = content->childCount(); i-- > 0;)
        if (GameObject* row = content->child(i); row != item) Destroy(row);
    // The template itself serves as the first row and only later rows are clones. It keeps the
    // name "Item", so the next opening finds it again; with languages 0 and 2 supported, row 0 is
    // the template and row 2 a clone.
    bool first = true;
    const auto& flags = Modules::listIconLang;
    for (int i = 0; i < AllLanguages::kLanguageCount; ++i) {
        if (!AllLanguages::IsSupported(i)) continue;
        GameObject* row = first ? item : Instantiate(item, content);
        if (!first) row->name = "Item" + std::string(AllLanguages::ShortAt(i));  // scripts find a row by its code
        first = false;
        if (GameObject* avatar = row->FindChildPath("Avatar"))
            if (Image* img = avatar->GetComponent<Image>(); img && i < static_cast<int>(flags.size()) && flags[i])
                img->SetSprite(Sprite::FromTexture(flags[static_cast<size_t>(i)]));
        if (GameObject* name = row->FindChildPath("Name"))
            if (Text* t = name->GetComponent<Text>()) {
                t->font = FontRole::A;
                t->language = i;  // each name in its own script's font
                t->SetText(std::string(AllLanguages::listLanguage[static_cast<size_t>(i)]));
            }
        if (ButtonLanguage* b = row->GetComponent<ButtonLanguage>()) {
            b->indexLang = i;
            b->listLanguageBox = gameObject();
        }
        // With the keys, the first press chooses the language in use.
        if (i == Modules::indexLanguage)
            if (FocusScope* keys = gameObject()->GetComponent<FocusScope>()) keys->firstButton = row->GetComponent<Button>();
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // An unsupported index leaves the setting, the screens and the open list untouched.
    if (!AllLanguages::IsSupported(indexLang)) return;
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    // A player without a name of their own goes by "no name" in the language now in use.
    if (AllLanguages::IsTextOf("topNoName", Modules::fbName) && AllLanguages::topNoNameText)
        Modules::fbName = AllLanguages::topNoNameText(indexLang);
    // A set applyLanguage replaces just the refresh in the else branch; refilling the settings and
    // closing the list follow either way.
    if (applyLanguage) {
        applyLanguage();
    } else {
        Text::SetCurrentLanguage(indexLang);
        if (GameObject* pause = pauseBox.get()) OperationRegistry::Invoke(pause, "UpdateLanguages");
        if (PageMainGame* page = PageMainGame::Find()) page->ChangeAllLanguage();
    }
    // Called by its registered name, so the settings dialog beneath shows its labels, flag and
    // language code anew.
    if (GameObject* setting = settingBox.get()) OperationRegistry::Invoke(setting, "StartShowMessage");
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    DialogHelpers::PlayButtonSound();
}

// Remembers the opening frame so that Update ignores an Escape press made in that same frame.
void MessageListLanguage::OnEnable() { openedFrame_ = Time::frameCount(); }

void MessageListLanguage::Update() {
    if (Time::frameCount() != openedFrame_ && Input::GetKeyDown(KeyCode::Escape)) CloseListLanguage();
}

}  // namespace rl
