#pragma once
// The shop page: a root "ContainShopItem" (hidden) holding "MainCamera" (PageShopItems and a camera
// that covers the track) and its canvas. Paths under ContainShopItem/CanvasShop:
//   TopBar/ButHome, TopBar/ButRank, TopBar/PanelCoin/TextCoin, TopBar/PanelKey/TextKey,
//   TopBar/PanelBest/TextHighScore                  the totals and the page buttons
//   Tabs/TabUpgrades, Tabs/TabBuyItem                the two panels' tabs
//   PanelUpgrades/List/Content/Row<Item>             the six upgrade rows (Jetpack, Sneaker, Magnet,
//                                                    Multiplier, Hoverbike, Hoverboard)
//   PanelBuyItem/List/Content/Row<Item>              the single-use items (Hoverboard, HeadStart, ScoreBooster)
//   …/Row<Item>/AllElements/ButBuy                   a row's buy button (ButDown unfolds the row)
//   BottomBar/ButPlay                                a run at once
#include "platform/core/object.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::ui {

// Builds the page as a scene root; when `page` is given it becomes the page's containShopItem.
GameObject* BuildShopPage(PageMainGame* page);

}  // namespace rl::content::ui
