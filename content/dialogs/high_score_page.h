#pragma once
// The new-best page: a root "ContainHighScore" (hidden) holding "MainCamera" (PageHighScore and a
// camera on a warm stage far from the track, drawn over the run) and its canvas: the title, the
// best score counting up and "Tap to continue". The hero walks in from the left of the stage.
//   ContainHighScore/CanvasHighScore/ButTapContinue   the whole-screen tap
#include "platform/core/object.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds the page as a scene root; when `page` is given it becomes the page's containHighScore.
GameObject* BuildHighScorePage(PageMainGame* page);

}  // namespace rl::content::dialogs
