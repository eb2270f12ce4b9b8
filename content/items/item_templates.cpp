#include "content/items/item_templates.h"

#include "content/heroes/hero_bones.h"
#include "content/items/item_tuning.h"
#include "core/item_add_hero.h"
#include "core/modules.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "runner/magnet_controller.h"

namespace rl::content::items {

namespace {

const MaterialPtr& Paint() {
    static const MaterialPtr m = Material::Create("ItemPaint", Material::Shader::Lit, glm::vec4(1.0f));
    return m;
}
const MaterialPtr& Glow() {
    static const MaterialPtr m = [] {
        MaterialPtr g = Material::Create("ItemGlow", Material::Shader::Lit, glm::vec4(1.0f));
        g->SetFloat("_Emission", 0.8f);
        return g;
    }();
    return m;
}

const MaterialPtr& Sparks() {
    static const MaterialPtr m = [] {
        auto s = std::make_shared<Material>("ItemSparks", Material::Shader::Particle);
        s->blend = Material::Blend::Additive;
        return s;
    }();
    return m;
}

// A thin stream of cyan sparks trailing from the back of a board's pads.
void BoardSparks(GameObject* s) {
    s->transform().SetLocalEulerAngles({-75.0f, 0.0f, 0.0f});  // the cone opens backwards and a little up
    auto* ps = s->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(Sparks());
    ps->rateOverTime = 36.0f;
    ps->shape = ParticleSystem::Shape::Cone;
    ps->shapeRadius = 0.05f;
    ps->shapeAngle = 14.0f;
    ps->startSpeed = {1.5f, 3.0f};
    ps->startLifetime = {0.15f, 0.32f};
    ps->startSize = {0.07f, 0.15f};
    ps->endSize = 0.3f;
    ps->endAlpha = 0.0f;
    ps->drag = 1.5f;
    ps->startColor = {0.4f, 1.0f, 0.95f, 1.0f};
    ps->startColor2 = {1.0f, 0.95f, 0.6f, 1.0f};
    ps->maxParticles = 32;
}

GameObject* Root(const std::string& name, GameObject* parent, const char* bone, const glm::vec3& at,
                 const glm::vec3& angle = glm::vec3(0.0f)) {
    // Active under an inactive holder, so the copies attached to a runner show at once.
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<ItemAddHero>()->setupItem.emplace_back(heroes::kBodyCodeN01, bone, at, angle, glm::vec3(1.0f));
    return g;
}

void AddMagnet(GameObject* go, TypeMagnet type, float radius, float pull, float reach) {
    auto* m = go->AddComponent<MagnetController>();
    m->typeMagnet = type;
    m->radiusMagnet = radius;
    m->speedMove = pull;
    m->radiusEnd = reach;
}

GameObject* Shoe(const char* name, GameObject* parent, const char* bone, bool withMagnet) {
    GameObject* root = Root(name, parent, bone, kShoeOffset);
    MeshBuilder b;
    // A chunky high-top with a glowing spring sole.
    b.AddRoundedBox({0.0f, 0.02f, 0.05f}, {0.30f, 0.20f, 0.46f}, 0.07f, 1, {0.2f, 0.85f, 0.3f, 1.0f});
    b.AddBox({0.0f, 0.10f, 0.02f}, {0.31f, 0.04f, 0.30f}, {1.0f, 1.0f, 1.0f, 1.0f});
    MeshRenderer::CreateObject("Shoe", root, b.Build(std::string(name) + "Mesh"), Paint());
    MeshBuilder sole;
    sole.AddBox({0.0f, -0.10f, 0.05f}, {0.32f, 0.06f, 0.48f}, {1.0f, 0.9f, 0.2f, 1.0f});
    MeshRenderer::CreateObject("Sole", root, sole.Build(std::string(name) + "Sole"), Glow());
    if (withMagnet) AddMagnet(root, TypeMagnet::sneaker, kLanePickRadius, kLanePickPull, kMagnetReach);
    return root;
}

GameObject* Magnet(GameObject* parent) {
    GameObject* root = Root("ItemMagnet", parent, heroes::kBoneHandR, kMagnetOffset);
    MeshBuilder b;
    // A red horseshoe with silver tips, held up in the fist.
    b.AddBox({0.0f, -0.10f, 0.0f}, {0.46f, 0.12f, 0.14f}, {0.9f, 0.12f, 0.12f, 1.0f});
    b.AddBox({-0.17f, 0.08f, 0.0f}, {0.12f, 0.26f, 0.14f}, {0.9f, 0.12f, 0.12f, 1.0f});
    b.AddBox({0.17f, 0.08f, 0.0f}, {0.12f, 0.26f, 0.14f}, {0.9f, 0.12f, 0.12f, 1.0f});
    b.AddBox({-0.17f, 0.25f, 0.0f}, {0.13f, 0.08f, 0.15f}, {0.85f, 0.88f, 0.92f, 1.0f});
    b.AddBox({0.17f, 0.25f, 0.0f}, {0.13f, 0.08f, 0.15f}, {0.85f, 0.88f, 0.92f, 1.0f});
    MeshRenderer::CreateObject("Horseshoe", root, b.Build("ItemMagnetMesh"), Paint());
    AddMagnet(root, TypeMagnet::magnet, kMagnetRadius, kMagnetPull, kMagnetReach);
    return root;
}

GameObject* Rocket(GameObject* parent) {
    GameObject* root = Root("ItemRocket", parent, heroes::kBonePointBack, kRocketOffset);
    MeshBuilder b;
    // Twin orange tanks on a dark frame, flames glowing under the nozzles.
    b.AddCylinder({-0.22f, 0.0f, 0.0f}, 0.16f, 0.70f, 10, {1.0f, 0.55f, 0.1f, 1.0f});
    b.AddCylinder({0.22f, 0.0f, 0.0f}, 0.16f, 0.70f, 10, {1.0f, 0.55f, 0.1f, 1.0f});
    b.AddBox({0.0f, 0.05f, 0.12f}, {0.60f, 0.40f, 0.08f}, {0.2f, 0.2f, 0.25f, 1.0f});
    b.AddSphere({-0.22f, 0.36f, 0.0f}, 0.16f, 8, {0.9f, 0.9f, 0.95f, 1.0f});
    b.AddSphere({0.22f, 0.36f, 0.0f}, 0.16f, 8, {0.9f, 0.9f, 0.95f, 1.0f});
    MeshRenderer::CreateObject("Tanks", root, b.Build("ItemRocketMesh"), Paint());
    MeshBuilder f;
    f.AddCylinder({-0.22f, -0.48f, 0.0f}, 0.10f, 0.26f, 8, {1.0f, 0.85f, 0.2f, 1.0f});
    f.AddCylinder({0.22f, -0.48f, 0.0f}, 0.10f, 0.26f, 8, {1.0f, 0.85f, 0.2f, 1.0f});
    MeshRenderer::CreateObject("Flames", root, f.Build("ItemRocketFlames"), Glow());
    return root;
}

GameObject* Cable(GameObject* parent) {
    GameObject* root = Root("ItemCable", parent, heroes::kBonePointSkis, kBoardUnderFeet);
    MeshBuilder b;
    // A purple hover-scooter: long deck, upright stem with handlebars, two glowing fans.
    b.AddRoundedBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.22f, 2.8f}, 0.08f, 1, {0.55f, 0.25f, 0.85f, 1.0f});
    b.AddBox({0.0f, 0.75f, 1.15f}, {0.12f, 1.40f, 0.12f}, {0.25f, 0.25f, 0.3f, 1.0f});
    b.AddBox({0.0f, 1.45f, 1.15f}, {0.90f, 0.10f, 0.12f}, {0.25f, 0.25f, 0.3f, 1.0f});
    MeshRenderer::CreateObject("Bike", root, b.Build("ItemCableMesh"), Paint());
    MeshBuilder fans;
    fans.AddCylinder({0.0f, -0.16f, 0.95f}, 0.38f, 0.10f, 12, {0.4f, 1.0f, 1.0f, 1.0f});
    fans.AddCylinder({0.0f, -0.16f, -0.95f}, 0.38f, 0.10f, 12, {0.4f, 1.0f, 1.0f, 1.0f});
    MeshRenderer::CreateObject("Fans", root, fans.Build("ItemCableFans"), Glow());
    return root;
}

GameObject* Balloon(GameObject* parent) {
    GameObject* root = Root("ItemBalloon", parent, heroes::kBoneHandR, kBalloonOffset);
    MeshBuilder b;
    // A striped envelope over a small basket the runner holds on to.
    b.AddSphere({0.0f, 1.6f, 0.0f}, 1.5f, 12, {1.0f, 0.3f, 0.45f, 1.0f});
    b.AddCylinder({0.0f, 1.6f, 0.0f}, 1.52f, 0.4f, 12, {1.0f, 0.9f, 0.25f, 1.0f});
    b.AddBox({0.0f, -0.2f, 0.0f}, {0.7f, 0.5f, 0.7f}, {0.6f, 0.4f, 0.2f, 1.0f});
    MeshRenderer::CreateObject("Envelope", root, b.Build("ItemBalloonMesh"), Paint());
    return root;
}

}  // namespace

GameObject* Holder(GameObject* parent) {
    if (parent && !parent->activeInHierarchy()) return parent;
    GameObject* holder = GameObject::Create("ItemTemplates", parent);
    holder->SetActive(false);
    return holder;
}

ItemTemplates BuildItemTemplates(GameObject* parent) {
    parent = Holder(parent);
    ItemTemplates t;
    t.shoeLeft = Shoe("ItemShoeLeft", parent, heroes::kBoneFootL, true);
    t.shoeRight = Shoe("ItemShoeRight", parent, heroes::kBoneFootR, false);
    t.magnet = Magnet(parent);
    t.rocket = Rocket(parent);
    t.cable = Cable(parent);
    t.balloon = Balloon(parent);
    return t;
}

void InstallItemTemplates(const ItemTemplates& t) {
    Modules::itemShoeLeft = t.shoeLeft;
    Modules::itemShoeRight = t.shoeRight;
    Modules::itemMagnet = t.magnet;
    Modules::itemRocket = t.rocket;
    Modules::itemCable = t.cable;
}

std::vector<std::string> RideHoverboardCodes() { return {"001", "002"}; }

GameObject* BuildRideHoverboard(const std::string& code, GameObject* parent) {
    const bool green = code == "002";
    const glm::vec4 deck = green ? glm::vec4(0.25f, 0.85f, 0.35f, 1.0f) : glm::vec4(0.2f, 0.75f, 1.0f, 1.0f);
    const glm::vec4 stripe = green ? glm::vec4(1.0f, 1.0f, 1.0f, 1.0f) : glm::vec4(1.0f, 0.86f, 0.2f, 1.0f);
    GameObject* root = Root(code, Holder(parent), heroes::kBonePointSkis, kBoardUnderFeet);
    MeshBuilder b;
    b.AddRoundedBox({0.0f, 0.0f, 0.0f}, {1.1f, 0.14f, 2.6f}, 0.07f, 2, deck);
    b.AddBox({0.0f, 0.075f, 0.0f}, {0.36f, 0.02f, 2.3f}, stripe);
    if (green) {
        b.AddBox({-0.35f, 0.075f, 0.0f}, {0.08f, 0.02f, 2.0f}, stripe);
        b.AddBox({0.35f, 0.075f, 0.0f}, {0.08f, 0.02f, 2.0f}, stripe);
    }
    MeshRenderer::CreateObject("Deck", root, b.Build("RideBoard" + code), Paint());
    MeshBuilder pads;
    pads.AddCylinder({0.0f, -0.11f, 0.75f}, 0.28f, 0.08f, 10, {0.4f, 1.0f, 0.95f, 1.0f});
    pads.AddCylinder({0.0f, -0.11f, -0.75f}, 0.28f, 0.08f, 10, {0.4f, 1.0f, 0.95f, 1.0f});
    MeshRenderer::CreateObject("Pads", root, pads.Build("RideBoardPads" + code), Glow());
    for (const char* side : {"SparksLeft", "SparksRight"}) {
        GameObject* s = GameObject::Create(side, root);
        s->transform().localPosition = {side[6] == 'L' ? -0.55f : 0.55f, 0.0f, -1.0f};
        BoardSparks(s);
    }
    AddMagnet(root, TypeMagnet::hoverboard, kLanePickRadius, kLanePickPull, kMagnetReach);
    return root;
}

}  // namespace rl::content::items
