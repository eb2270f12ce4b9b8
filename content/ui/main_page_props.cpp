#include "content/ui/main_page_props.h"

#include <algorithm>

#include "content/heroes/hero_bones.h"
#include "content/ui/pursuer_placeholder.h"
#include "core/item_add_hero.h"
#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::ui {
namespace {

// Where the props stand around the runner (x, y above the track, z; the runner is at the origin).
// The menu camera looks across from the front right, so both stand a little to the runner's left.
constexpr glm::vec3 kPursuerStart{-4.5f, 0.0f, -5.0f};
constexpr glm::vec3 kPoliceCarPoint{-2.0f, 0.0f, -12.5f};
constexpr float kPursuerTargetX = -2.0f;
constexpr float kPursuerTargetZ = -6.5f;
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

GameObject* BuildPursuerTemplate() {
    GameObject* root = Root("Pursuer", nullptr);
    const glm::vec4 uniform{0.12f, 0.16f, 0.32f, 1.0f}, skin{0.96f, 0.76f, 0.6f, 1.0f}, cap{0.08f, 0.1f, 0.22f, 1.0f};
    MeshBuilder b;
    // Chunky proportions like the heroes: short legs, a big head, a peaked cap with a badge.
    b.AddRoundedBox({-0.28f, 0.45f, 0.0f}, {0.42f, 0.9f, 0.48f}, 0.12f, 2, uniform);
    b.AddRoundedBox({0.28f, 0.45f, 0.0f}, {0.42f, 0.9f, 0.48f}, 0.12f, 2, uniform);
    b.AddBox({-0.28f, 0.06f, 0.08f}, {0.44f, 0.14f, 0.62f}, {0.05f, 0.05f, 0.06f, 1.0f});
    b.AddBox({0.28f, 0.06f, 0.08f}, {0.44f, 0.14f, 0.62f}, {0.05f, 0.05f, 0.06f, 1.0f});
    b.AddRoundedBox({0.0f, 1.35f, 0.0f}, {1.15f, 1.0f, 0.66f}, 0.2f, 2, uniform);
    b.AddBox({0.0f, 0.92f, 0.0f}, {1.18f, 0.14f, 0.7f}, {0.05f, 0.05f, 0.08f, 1.0f});
    b.AddBox({0.0f, 0.92f, 0.36f}, {0.2f, 0.12f, 0.03f}, {1.0f, 0.82f, 0.2f, 1.0f});
    b.AddBox({0.3f, 1.55f, 0.34f}, {0.18f, 0.2f, 0.03f}, {1.0f, 0.82f, 0.2f, 1.0f});
    b.AddRoundedBox({-0.72f, 1.25f, 0.0f}, {0.3f, 0.9f, 0.34f}, 0.12f, 2, uniform);
    b.AddRoundedBox({0.72f, 1.25f, 0.0f}, {0.3f, 0.9f, 0.34f}, 0.12f, 2, uniform);
    b.AddSphere({-0.72f, 0.75f, 0.0f}, 0.17f, 8, skin);
    b.AddSphere({0.72f, 0.75f, 0.0f}, 0.17f, 8, skin);
    b.AddRoundedBox({0.0f, 2.2f, 0.0f}, {0.82f, 0.78f, 0.76f}, 0.26f, 3, skin);
    b.AddBox({-0.16f, 2.25f, 0.39f}, {0.1f, 0.12f, 0.02f}, {0.1f, 0.1f, 0.12f, 1.0f});
    b.AddBox({0.16f, 2.25f, 0.39f}, {0.1f, 0.12f, 0.02f}, {0.1f, 0.1f, 0.12f, 1.0f});
    b.AddBox({0.0f, 2.05f, 0.4f}, {0.26f, 0.05f, 0.02f}, {0.6f, 0.3f, 0.25f, 1.0f});
    b.AddCylinder({0.0f, 2.66f, 0.0f}, 0.46f, 0.24f, 12, cap);
    b.AddBox({0.0f, 2.58f, 0.4f}, {0.8f, 0.06f, 0.36f}, cap);
    b.AddBox({0.0f, 2.7f, 0.45f}, {0.16f, 0.14f, 0.02f}, {1.0f, 0.82f, 0.2f, 1.0f});
    MeshRenderer::CreateObject("Body", root, b.Build("PursuerBody"), Paint());
    root->AddComponent<PursuerPlaceholder>();
    return root;
}

GameObject* BuildPoliceCarTemplate() {
    GameObject* root = Root("PoliceCar", nullptr);
    const glm::vec4 white{0.95f, 0.96f, 1.0f, 1.0f}, navy{0.1f, 0.14f, 0.32f, 1.0f}, glass{0.3f, 0.45f, 0.6f, 1.0f};
    const glm::vec4 tyre{0.06f, 0.06f, 0.07f, 1.0f};
    MeshBuilder b;
    b.AddRoundedBox({0.0f, 0.95f, 0.0f}, {3.6f, 1.1f, 7.6f}, 0.3f, 2, white);
    b.AddBox({0.0f, 0.9f, 0.0f}, {3.64f, 0.36f, 6.4f}, navy);
    b.AddRoundedBox({0.0f, 1.95f, -0.4f}, {3.1f, 1.0f, 3.8f}, 0.3f, 2, white);
    b.AddBox({0.0f, 1.98f, 1.52f}, {2.8f, 0.72f, 0.06f}, glass);
    b.AddBox({0.0f, 1.98f, -2.32f}, {2.8f, 0.72f, 0.06f}, glass);
    b.AddBox({1.57f, 1.98f, -0.4f}, {0.06f, 0.7f, 3.2f}, glass);
    b.AddBox({-1.57f, 1.98f, -0.4f}, {0.06f, 0.7f, 3.2f}, glass);
    b.AddBox({0.0f, 0.7f, 3.82f}, {3.3f, 0.5f, 0.1f}, {0.2f, 0.2f, 0.22f, 1.0f});
    for (float x : {-1.45f, 1.45f})
        for (float z : {-2.5f, 2.5f}) {
            b.SetTransform(glm::mat4(1.0f));
            b.AddBox({x, 0.45f, z}, {0.5f, 0.9f, 0.9f}, tyre);
        }
    MeshRenderer::CreateObject("Body", root, b.Build("PoliceCarBody"), Paint());
    MeshBuilder lights;
    lights.AddBox({-0.45f, 2.55f, -0.4f}, {0.8f, 0.22f, 0.5f}, {1.0f, 0.15f, 0.15f, 1.0f});
    lights.AddBox({0.45f, 2.55f, -0.4f}, {0.8f, 0.22f, 0.5f}, {0.2f, 0.4f, 1.0f, 1.0f});
    lights.AddBox({-1.2f, 1.0f, 3.82f}, {0.6f, 0.3f, 0.08f}, {1.0f, 0.98f, 0.8f, 1.0f});
    lights.AddBox({1.2f, 1.0f, 3.82f}, {0.6f, 0.3f, 0.08f}, {1.0f, 0.98f, 0.8f, 1.0f});
    MeshRenderer::CreateObject("Lights", root, lights.Build("PoliceCarLights"), Glow());
    return root;
}

void BuildMainPageProps(PageMainGame* page) {
    PursuerPlaceholder::RegisterOperations();
    GameObject* shelf = GameObject::Create("MainPageProps");
    shelf->SetActive(false);
    GameObject* pursuer = BuildPursuerTemplate();
    pursuer->SetParent(shelf, false);
    pursuer->SetActive(true);
    GameObject* car = BuildPoliceCarTemplate();
    car->SetParent(shelf, false);
    car->SetActive(true);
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
    page->pointStartEnemyLeft = kPursuerStart;
    page->pointPoliceCar = kPoliceCarPoint;
    page->enemyPointX = kPursuerTargetX;
    page->enemyPointZNear = kPursuerTargetZ;
}

}  // namespace rl::content::ui
