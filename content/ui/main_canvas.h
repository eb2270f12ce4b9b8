#pragma once
// The main scene's UI, laid out on the 480 x 800 reference canvas: the menu (title, "Tap to play",
// the hoverboard and key counters with their free-reward buttons, the row of round buttons) and the
// in-run HUD (pause, 7-digit score with coins and multiplier, the score-to-beat panel, the timer-bar
// columns, the run-start item buttons, the mission, challenge and tutorial panels). English texts.
//
// Object paths (scripts `click` and `expect` them):
//   CanvasMain                         root canvas
//   CanvasMain/ButPlay                 the play button ("Tap to play"), behind the menu, shown with it
//   CanvasMain/UIMenu                  menu layer (containUIMenu)
//   CanvasMain/UIMenu/ButMissions … ButInvite   the round buttons
//   CanvasMain/UIMenu/ParentSkis/ButSkis, …/ParentKey/ButKeys   the free rewards beside the counters
//   CanvasMain/UIPlay                  HUD layer (containUIPlay)
//   CanvasMain/UIPlay/ButtonPause, …/PanelScore/TextScorePlay, …/PanelCoins/TextCoinPlay,
//   …/TextXPointPlay, …/PanelHighScoreNow, …/PanelGameGuide/TextGuide
#include "platform/core/object.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::ui {

struct MainCanvas {
    Handle<GameObject> root;                 // "CanvasMain"
    Handle<GameObject> butPlay;              // "CanvasMain/ButPlay"
    Handle<GameObject> effectAvatar;         // template of the floating avatar the track shows on passing a score
    Handle<GameObject> containEffectAvatar;  // its HUD parent
};

// Builds "CanvasMain" as a scene root, fills every UI reference of `page` (labels, layers, panels,
// containers, the run-start button template) and binds each button to its operation of the page.
// When the page's object already carries a TerrainController, its avatar effect is wired too.
// Call inside the scene builder (a World::BuildScope); `page` may be null (UI only).
MainCanvas BuildMainCanvas(PageMainGame* page);

}  // namespace rl::content::ui
