#pragma once
// The leaderboards page: a root "ContainAchievement" (hidden) holding "MainCamera" (PageAchievement
// and a camera on a stage of its own, far from the track and the new-best page) and its canvas:
// the totals at the top, the score count-up beside the hero, the tabs and their tables, and the
// play, home and shop buttons at the bottom. Paths for scripted runs:
//   ContainAchievement/CanvasAchievement/Board/TabCountry/TopCountry/Viewport/Content/Item/Name
//   (also TabWorld/TopWorld, TabMultiplayer/TopMultiplayer; the first "Item" is rank 1)
//   …/Board/TabCountry/LoadingCountry/TextLoading       the loading text while a table is empty
//   …/Board/TabCountry/LoadingCountry/TextNoConnection  "NO CONNECTION" in its place when the server
//                                                        cannot be reached
//   …/Tabs/ButTabCountry, ButTabWorld, ButTabMultiplayer, ButTabFriend
//   …/Bottom/ButPlay, ButHome, ButShop;  …/ScoreCard/ButDoubleCoin
#include "platform/core/object.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

// Builds the page as a scene root; when `page` is given it becomes the page's containAchievement.
GameObject* BuildLeaderboardsPage(PageMainGame* page);

}  // namespace rl::content::dialogs
