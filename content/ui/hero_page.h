#pragma once
// The hero page: a root "ContainHeroConstruct" (hidden) holding "MainCamera" (PageConstructHero and
// a camera on a cool stage far from the track and from the new-best page's) and its canvas. The
// chosen hero turns on a podium between two arrows; under it its profile, the buy-or-select button
// and play; above it the two tabs, the back button, the best score and the coin and key totals.
//   ContainHeroConstruct/CanvasHero/ButBack                 back to the menu
//   ContainHeroConstruct/CanvasHero/ButPlay                 straight into a run
//   ContainHeroConstruct/CanvasHero/ButRank                 the leaderboards
//   ContainHeroConstruct/CanvasHero/ButTabHero, …/ButTabSkis the two tabs
//   ContainHeroConstruct/CanvasHero/PanelCoin/TextCoin, …/PanelKey/TextKey, …/TextHighScore
//   ContainHeroConstruct/CanvasHero/PanelBuyHero/ButPrevHero, ButNextHero, ButBuyHero (its "Text"
//   the price or status), PanelNote/TextNoteHero, TextIndexHero, IconLock
//   ContainHeroConstruct/CanvasHero/PanelBuySkis/…Skis      the same for the hoverboards
namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::ui {

// Builds the page as a scene root; when `page` is given it becomes the page's containHeroConstruct.
GameObject* BuildHeroPage(PageMainGame* page);

}  // namespace rl::content::ui
