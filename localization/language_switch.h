#pragma once
// Putting the game into the language in Modules::indexLanguage once it has changed: the text engine's
// current language (fonts, shaping, right-to-left) and the texts of every screen that is built, shown
// or not ("ChangeAllLanguage" of the pages, "UpdateLanguages" of the dialogs and fixed labels).
namespace rl {

class LanguageSwitch {
public:
    // Call after setting Modules::indexLanguage (the language list does, through Install).
    static void Apply();
    // Hands Apply to the language list dialog as its refresh.
    static void Install();
};

}  // namespace rl
