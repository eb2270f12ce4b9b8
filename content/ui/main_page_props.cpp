/*
 * Builds the models the main scene needs under one inactive root and hands them to the page. The
 * pursuer and car come first, then the ridden boards, which go into the shared
 * Modules::listSkisUse, and last the worn items. Only the final block needs a page.
 */
#include "content/ui/main_page_props.h"

#include <algorithm>

#include "content/items/item_templates.h"
#include "content/pursuer/enemy_template.h"
#include "content/pursuer/pursuer_tuning.h"
#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/core/game_object.h"
#include "pursuit/enemy_controller.h"

namespace rl::content::ui {

void BuildMainPageProps(PageMainGame* page) {
    EnemyController::RegisterOperations();
    GameObject* shelf = GameObject::Create("MainPageProps");
    // With the shelf inactive, the templates parented to it stay hidden and idle in the scene.
    shelf->SetActive(false);
    GameObject* pursuer = content::pursuer::BuildEnemyTemplate(shelf);
    GameObject* car = content::pursuer::BuildPoliceCarTemplate(shelf);
    // The ridden hoverboards, each named by its code.
    std::erase_if(Modules::listSkisUse, [](const Handle<GameObject>& h) { return !h; });
    for (const std::string& code : items::RideHoverboardCodes()) {
        // Compares by object name, so a board already listed under this code is kept and a second
        // call adds no duplicate.
        const bool have = std::any_of(Modules::listSkisUse.begin(), Modules::listSkisUse.end(),
                                      [&](const auto& h) { return h && h->name == code; });
        if (!have) Modules::listSkisUse.emplace_back(items::BuildRideHoverboard(code, shelf));
    }
    const items::ItemTemplates worn = items::BuildItemTemplates(shelf);
    // Without a page the templates and the board list are still complete.
    if (!page) return;
    page->itemShoeLeft = worn.shoeLeft;
    page->itemShoeRight = worn.shoeRight;
    page->itemMagnet = worn.magnet;
    page->itemRocket = worn.rocket;
    page->itemCable = worn.cable;
    page->enemyLeft = pursuer;
    page->policeCar = car;
    page->pointStartEnemyLeft = content::pursuer::kMenuStart;
    page->pointPoliceCar = content::pursuer::kPoliceCarPoint;
    page->enemyPointX = content::pursuer::kPointX;
    page->enemyPointZNear = content::pursuer::kPointZNear;
}

}  // namespace rl::content::ui
