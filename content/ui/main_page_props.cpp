#include "content/ui/main_page_props.h"

#include <algorithm>

#include "content/heroes/hero_bones.h"
#include "content/pursuer/enemy_template.h"
#include "content/pursuer/pursuer_tuning.h"
#include "core/item_add_hero.h"
#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "pursuit/enemy_controller.h"

namespace rl::content::ui {
namespace {

// How the hoverboard hangs on the runner's back, for the hero body "N01".
constexpr const char* kBodyCode = "N01";
constexpr const char* kBackBone = heroes::kBonePointBack;
constexpr glm::vec3 kBoardOnBack{0.0f, 0.15f, -0.12f};
constexpr glm::vec3 kBoardOnBackAngle{90.0f, 0.0f, 0.0f};  // the deck upright, flat against the back

const MaterialPtr& Paint() {
    static MaterialPtr paint = [] { return Material::Create("PropsPaint", Material::Shader::Lit, glm::vec4(1.0f)); }();
    return paint;
}
const MaterialPtr& Glow() {
    static MaterialPtr glow = [] {
        MaterialPtr m = Material::Create("PropsGlow", Material::Shader::Lit, glm::vec4(1.0f));
        m->SetFloat("_Emission", 0.7f);
        return m;
    }();
    return glow;
}

GameObject* Root(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetActive(false);
    return g;
}

}  // namespace

GameObject* BuildHoverboardTemplate(const std::string& code) {
    GameObject* root = Root(code, nullptr);
    MeshBuilder b;
    // A deck along z with a bright stripe and two glowing pads under it.
    b.AddRoundedBox({0.0f, 0.0f, 0.0f}, {1.1f, 0.14f, 2.6f}, 0.07f, 2, {0.2f, 0.75f, 1.0f, 1.0f});
    b.AddBox({0.0f, 0.075f, 0.0f}, {0.36f, 0.02f, 2.3f}, {1.0f, 0.86f, 0.2f, 1.0f});
    b.AddBox({0.0f, 0.08f, 0.85f}, {0.9f, 0.02f, 0.16f}, {0.1f, 0.12f, 0.3f, 1.0f});
    b.AddBox({0.0f, 0.08f, -0.85f}, {0.9f, 0.02f, 0.16f}, {0.1f, 0.12f, 0.3f, 1.0f});
    MeshRenderer::CreateObject("Deck", root, b.Build("HoverboardDeck"), Paint());
    MeshBuilder pads;
    pads.AddCylinder({0.0f, -0.11f, 0.75f}, 0.28f, 0.08f, 10, {0.4f, 1.0f, 0.95f, 1.0f});
    pads.AddCylinder({0.0f, -0.11f, -0.75f}, 0.28f, 0.08f, 10, {0.4f, 1.0f, 0.95f, 1.0f});
    MeshRenderer::CreateObject("Pads", root, pads.Build("HoverboardPads"), Glow());
    auto* fit = root->AddComponent<ItemAddHero>();
    fit->setupItem.emplace_back(kBodyCode, kBackBone, kBoardOnBack, kBoardOnBackAngle, glm::vec3(0.8f));
    return root;
}

void BuildMainPageProps(PageMainGame* page) {
    EnemyController::RegisterOperations();
    GameObject* shelf = GameObject::Create("MainPageProps");
    shelf->SetActive(false);
    GameObject* pursuer = content::pursuer::BuildEnemyTemplate(shelf);
    GameObject* car = content::pursuer::BuildPoliceCarTemplate(shelf);
    std::erase_if(Modules::listSkisUse, [](const Handle<GameObject>& h) { return !h; });
    const bool haveBoard = std::any_of(Modules::listSkisUse.begin(), Modules::listSkisUse.end(), [](const auto& h) {
        return h && h->name == Modules::codeSkisUse;
    });
    if (!haveBoard) {
        GameObject* board = BuildHoverboardTemplate(Modules::codeSkisUse);
        board->SetParent(shelf, false);
        board->SetActive(true);
        Modules::listSkisUse.emplace_back(board);
    }
    if (!page) return;
    page->enemyLeft = pursuer;
    page->policeCar = car;
    page->pointStartEnemyLeft = content::pursuer::kMenuStart;
    page->pointPoliceCar = content::pursuer::kPoliceCarPoint;
    page->enemyPointX = content::pursuer::kPointX;
    page->enemyPointZNear = content::pursuer::kPointZNear;
}

}  // namespace rl::content::ui
