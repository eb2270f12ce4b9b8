#pragma once
// What the main page places around the runner and hands to the hub: the pursuer and the police car
// standing behind the runner, the ridden hoverboards and the worn power-up models.
namespace rl {
class PageMainGame;
}  // namespace rl

namespace rl::content::ui {

// Builds the templates under the inactive scene root "MainPageProps": gives the page its pursuer and
// police-car templates with where they stand in the menu and its item models, and adds each ridden
// hoverboard missing from Modules::listSkisUse.
void BuildMainPageProps(PageMainGame* page);

}  // namespace rl::content::ui
