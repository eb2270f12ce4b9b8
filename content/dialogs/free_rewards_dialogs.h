#pragma once
// The free keys and free hoverboard dialogs the main menu's "+" buttons open, and the advert
// controller whose rewarded video pays them (with the house adverts it shows).
//
// Object paths under the canvas (scripts `click` them):
//   GetKeysBox/Panel/ButViewAds, …/ButClose, …/RunProgress/Fill, …/TextInfo     free keys
//   GetSkisBox/Panel/ButViewAds, …/ButClose, …/RunProgress/Fill, …/TextInfo     free hoverboard
//   ADSController                                                                 scene root

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds both dialogs (hidden) under `canvas` and hands them to the page (getKeysBox, getSkisBox),
// makes the scene's ADSController and installs the house adverts. Call inside the scene builder.
void BuildFreeRewardsDialogs(GameObject* canvas, PageMainGame* page);

}  // namespace rl::content::dialogs
