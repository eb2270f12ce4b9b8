#pragma once
// The mystery-box page: a root "ContainOpenBox" (hidden) on its own violet stage far from the track,
// holding "MainCamera" (PageOpenMysteryBox and a camera drawn over the run) and its canvas. A purple
// box with a question mark wobbles on a podium in front of a slow glow; the tap bursts it (the lid
// flies off in a shower of sparks) and the reward's icon pops up with its amount, name and
// explanation. The counters of coins, keys and boxes left sit at the top.
//   ContainOpenBox/CanvasOpenBox/ButTapScene   the whole-screen tap
#include "platform/core/object.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds the page as a scene root; when `page` is given it becomes the page's containOpenBox.
GameObject* BuildMysteryBoxPage(PageMainGame* page);

}  // namespace rl::content::dialogs
