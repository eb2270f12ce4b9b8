#pragma once
// Models the main page places around the runner: a hoverboard (carried on the runner's back in the
// menu), the pursuer and the police car standing behind the runner. Low-poly, built from primitives.
#include <string>

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::ui {

// A hoverboard template named `code` (its object name is the code the page matches with
// codeSkisUse), with fittings onto the hero body "N01"; inactive, a scene root.
GameObject* BuildHoverboardTemplate(const std::string& code);
// Inactive templates of the pursuer and of the police car.
GameObject* BuildPursuerTemplate();
GameObject* BuildPoliceCarTemplate();
// Builds the three templates under the inactive scene root "MainPageProps", gives the page its
// pursuer and police-car templates with where they stand in the menu, and adds the hoverboard to
// Modules::listSkisUse when the code in use is missing there.
void BuildMainPageProps(PageMainGame* page);

}  // namespace rl::content::ui
