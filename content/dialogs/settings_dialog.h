#pragma once
// The settings dialog and the language list it opens, and the flag pictures of the languages.
//
// Object paths under the canvas (scripts `click` them):
//   MesSetting/Panel/ButLanguage, …/ButVolumeBG, …/ButVolumeAT, …/ButReducedEffect,
//   …/ButCountryEnemy, …/ButCurvedWorld, …/ButPrivacyPolicy, …/ButQuitGame, …/ButClose,
//   …/SliderSensitivity                                          settings
//   ListLanguageBox/Panel/Content/Item (the first row), …/ButClose  language list
#include <vector>

#include "platform/render/texture.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// One small flag picture per language, in the language table's order.
std::vector<TexturePtr> PaintLanguageFlags();

// Builds both dialogs (hidden) under `canvas` and hands them to the page; `pauseBox` is the pause
// dialog whose texts follow a language change.
void BuildSettingsDialogs(GameObject* canvas, PageMainGame* page, GameObject* pauseBox);

}  // namespace rl::content::dialogs
