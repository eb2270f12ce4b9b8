#pragma once
// The missions dialog and the challenge dialog of the main menu (480 x 800 canvas), both hidden
// until the menu's MISSIONS or CHALLENGE button opens them.
//
// Object paths under the canvas (scripts `click` and `expect` them):
//   MissionsBox/Panel/ButApplyCancel (its label …/ButApplyCancel/Text), …/ButClose,
//   MissionsBox/Panel/Content (the mission: IconRequire, NumRequire, IconResult, NumResult),
//   MissionsBox/Panel/TextNoContent, …/TextInfo, …/TextNote                       missions
//   ChallengeBox/Panel/ButApplyCancel, …/ButClose, ChallengeBox/Panel/Content/TextValue (the word),
//   ChallengeBox/Panel/TextNoContent, …/TextInfo, …/TextNote                      challenge

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds both dialogs under `canvas` and hands them to the page (missionsBox, challengeBox).
// Call inside the scene builder's BuildScope, before the page starts.
void BuildMissionsDialogs(GameObject* canvas, PageMainGame* page);

}  // namespace rl::content::dialogs
