#pragma once
// One row of the language list: pressing it switches to its language.
#include "platform/core/component.h"

namespace rl {

class ButtonLanguage : public Behaviour<ButtonLanguage> {
public:
    int indexLang = 0;
    Handle<GameObject> listLanguageBox;  // the dialog carrying MessageListLanguage

    void ClickButton();
    void RemapRefs(const RefRemapper& r) override { r(listLanguageBox); }
};

}  // namespace rl
