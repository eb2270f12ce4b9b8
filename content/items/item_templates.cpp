/*
 * Builds the things a runner wears, holds or rides from procedural meshes and a few shared
 * materials. Root gives each template an ItemAddHero entry saying which bone it belongs on, and
 * Holder sees that templates sit under an inactive parent. BuildItemTemplates makes the set of
 * items, which InstallItemTemplates then hands to Modules. The hoverboards come from one table:
 * the ridden board and the one carried on the back both fetch their meshes through MeshesOf, which
 * builds them once per code and keeps them.
 */
#include "content/items/item_templates.h"

#include <cstdlib>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "content/heroes/hero_bones.h"
#include "content/items/item_tuning.h"
#include "core/item_add_hero.h"
#include "core/modules.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "progression/change_mesh_hoverboard.h"
#include "progression/check_use_skis.h"
#include "progression/skis_controller.h"
#include "runner/magnet_controller.h"

namespace rl::content::items {

namespace {

// The colours are baked into the meshes, and the white base leaves them untinted. All items and
// boards share this one instance, so a change to it shows on every one of them.
const MaterialPtr& Paint() {
    static const MaterialPtr m = Material::Create("ItemPaint", Material::Shader::Lit, glm::vec4(1.0f));
    return m;
}
const MaterialPtr& Glow() {
    static const MaterialPtr m = [] {
        MaterialPtr g = Material::Create("ItemGlow", Material::Shader::Lit, glm::vec4(1.0f));
        // Emission belongs to the material, so glowing parts such as soles, flames, fans and pads
        // need a mesh and renderer of their own beside the painted part.
        g->SetFloat("_Emission", 0.8f);
        return g;
    }();
    return m;
}

const MaterialPtr& Sparks() {
    static const MaterialPtr m = [] {
        auto s = std::make_shared<Material>("ItemSparks", Material::Shader::Particle);
        // Additive blending brightens what lies behind, so overlapping sparks add up to a hot
        // core.
        s->blend = Material::Blend::Additive;
        return s;
    }();
    return m;
}

// A thin stream of cyan sparks trailing from the back of a board's pads.
void BoardSparks(GameObject* s, const glm::vec4& color) {
    s->transform().SetLocalEulerAngles({-75.0f, 0.0f, 0.0f});  // the cone opens backwards and a little up
    auto* ps = s->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(Sparks());
    // At 36 sparks a second living at most 0.32 s, about 12 are alive at once, well below the cap
    // of 32. Raise the cap too if the rate or lifetime grows a lot.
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
    ps->startColor = color;
    ps->startColor2 = {1.0f, 0.95f, 0.6f, 1.0f};
    ps->maxParticles = 32;
}

GameObject* Root(const std::string& name, GameObject* parent, const char* bone, const glm::vec3& at,
                 const glm::vec3& angle = glm::vec3(0.0f)) {
    // Active under an inactive holder, so the copies attached to a runner show at once.
    GameObject* g = GameObject::Create(name, parent);
    // The offset and angle are stored in the entry and not applied to the template's own
    // transform, which stays at its parent's origin. The body code is the same constant the hero
    // template writes into HeroController::codeBody; the two have to agree.
    g->AddComponent<ItemAddHero>()->setupItem.emplace_back(heroes::kBodyCodeN01, bone, at, angle, glm::vec3(1.0f));
    return g;
}

// The shoe and the boards pass the lane pick-up radius and pull, the hand magnet its own; all of
// them share kMagnetReach as the end radius.
void AddMagnet(GameObject* go, TypeMagnet type, float radius, float pull, float reach) {
    auto* m = go->AddComponent<MagnetController>();
    m->typeMagnet = type;
    m->radiusMagnet = radius;
    m->speedMove = pull;
    m->radiusEnd = reach;
}

GameObject* Shoe(const char* name, GameObject* parent, const char* bone, bool withMagnet) {
    // The shape is symmetric about x = 0, so the same geometry serves both feet; only the bone,
    // the names and the magnet differ.
    GameObject* root = Root(name, parent, bone, kShoeOffset);
    MeshBuilder b;
    // A chunky high-top with a glowing spring sole.
    b.AddRoundedBox({0.0f, 0.02f, 0.05f}, {0.30f, 0.20f, 0.46f}, 0.07f, 1, {0.2f, 0.85f, 0.3f, 1.0f});
    b.AddBox({0.0f, 0.10f, 0.02f}, {0.31f, 0.04f, 0.30f}, {1.0f, 1.0f, 1.0f, 1.0f});
    MeshRenderer::CreateObject("Shoe", root, b.Build(std::string(name) + "Mesh"), Paint());
    MeshBuilder sole;
    // The sole spans y -0.13 to -0.07 and the upper starts at -0.08, so they overlap by 0.01 and
    // show no gap. It is also 0.02 wider and longer, which leaves a glowing rim around the shoe.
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
    // The arms end flush with the bar: 0.17 + 0.06 = 0.23, half the bar's 0.46. Their lower ends
    // reach 0.01 into it, and the tips start at 0.21, right where the arms stop.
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
    // The spheres have the tanks' radius and sit at their upper ends (0.35), so only the top
    // halves show, as rounded caps.
    b.AddSphere({-0.22f, 0.36f, 0.0f}, 0.16f, 8, {0.9f, 0.9f, 0.95f, 1.0f});
    b.AddSphere({0.22f, 0.36f, 0.0f}, 0.16f, 8, {0.9f, 0.9f, 0.95f, 1.0f});
    MeshRenderer::CreateObject("Tanks", root, b.Build("ItemRocketMesh"), Paint());
    MeshBuilder f;
    // Each flame runs from -0.61 up to -0.35, the bottom of its tank, and is narrower than the
    // tank.
    f.AddCylinder({-0.22f, -0.48f, 0.0f}, 0.10f, 0.26f, 8, {1.0f, 0.85f, 0.2f, 1.0f});
    f.AddCylinder({0.22f, -0.48f, 0.0f}, 0.10f, 0.26f, 8, {1.0f, 0.85f, 0.2f, 1.0f});
    MeshRenderer::CreateObject("Flames", root, f.Build("ItemRocketFlames"), Glow());
    return root;
}

GameObject* Cable(GameObject* parent) {
    // It hangs from the same point and offset as a ridden hoverboard, so the deck's centre, the
    // origin here, lies where a board's would.
    GameObject* root = Root("ItemCable", parent, heroes::kBonePointSkis, kBoardUnderFeet);
    MeshBuilder b;
    // A purple hover-scooter: long deck, upright stem with handlebars, two glowing fans.
    b.AddRoundedBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.22f, 2.8f}, 0.08f, 1, {0.55f, 0.25f, 0.85f, 1.0f});
    b.AddBox({0.0f, 0.75f, 1.15f}, {0.12f, 1.40f, 0.12f}, {0.25f, 0.25f, 0.3f, 1.0f});
    b.AddBox({0.0f, 1.45f, 1.15f}, {0.90f, 0.10f, 0.12f}, {0.25f, 0.25f, 0.3f, 1.0f});
    MeshRenderer::CreateObject("Bike", root, b.Build("ItemCableMesh"), Paint());
    MeshBuilder fans;
    // The fans' tops touch the deck's underside at -0.11. They lie at equal distances fore and aft
    // of the centre.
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
    // The band's radius is 0.02 larger than the sphere's; at the same size or smaller it would
    // vanish inside the envelope. The basket below ends at 0.05, just short of the envelope's
    // lowest point at 0.1.
    b.AddCylinder({0.0f, 1.6f, 0.0f}, 1.52f, 0.4f, 12, {1.0f, 0.9f, 0.25f, 1.0f});
    b.AddBox({0.0f, -0.2f, 0.0f}, {0.7f, 0.5f, 0.7f}, {0.6f, 0.4f, 0.2f, 1.0f});
    MeshRenderer::CreateObject("Envelope", root, b.Build("ItemBalloonMesh"), Paint());
    return root;
}

// ---------------------------------------------------------------- the hoverboard catalogue

enum class Deck { centreStripe, tripleStripe, comet, flames, chevrons, bolt, stars, leaf, circuit, ghost };

// One row of the catalogue. `deck` colours the body, `paint` and `paint2` the pattern, `pads` the
// glowing discs (and the ghost's side rails), `spark` the trail. `length` runs along z; the
// longest fixed stripe is 2.3, so a board much shorter than the present 2.5 minimum would let it
// stick out.
struct BoardLook {
    const char* code;
    float cost;  // coins
    int note;    // index into heroInfoHoverboard
    Deck pattern;
    float length;
    glm::vec4 deck, paint, paint2, pads, spark;
};

constexpr glm::vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

const std::vector<BoardLook>& Boards() {
    // Row order is the order RideHoverboardCodes reports. The first row is also the fallback for
    // unknown codes and the first look of the carried board, so the table must not be empty and
    // "001" should stay on top. Codes must be unique, because both the lookup and the mesh cache
    // go by code.
    static const std::vector<BoardLook> boards{
        {"001", 0.0f, 0, Deck::centreStripe, 2.6f, C(0.2f, 0.75f, 1.0f), C(1.0f, 0.86f, 0.2f), C(1.0f, 0.86f, 0.2f),
         C(0.4f, 1.0f, 0.95f), C(0.4f, 1.0f, 0.95f)},
        {"002", 5000.0f, 1, Deck::tripleStripe, 2.6f, C(0.25f, 0.85f, 0.35f), C(1.0f, 1.0f, 1.0f), C(1.0f, 1.0f, 1.0f),
         C(0.4f, 1.0f, 0.95f), C(0.4f, 1.0f, 0.95f)},
        {"003", 8000.0f, 2, Deck::comet, 2.6f, C(0.96f, 0.96f, 0.98f), C(1.0f, 0.45f, 0.12f), C(1.0f, 0.85f, 0.2f),
         C(0.4f, 1.0f, 0.95f), C(1.0f, 0.6f, 0.2f)},
        {"004", 10000.0f, 3, Deck::flames, 2.6f, C(0.52f, 0.07f, 0.06f), C(1.0f, 0.5f, 0.08f), C(1.0f, 0.9f, 0.25f),
         C(1.0f, 0.55f, 0.15f), C(1.0f, 0.55f, 0.15f)},
        {"005", 12000.0f, 4, Deck::chevrons, 2.7f, C(0.72f, 0.9f, 1.0f), C(1.0f, 1.0f, 1.0f), C(0.4f, 0.7f, 0.95f),
         C(0.85f, 0.97f, 1.0f), C(0.85f, 0.97f, 1.0f)},
        {"006", 15000.0f, 5, Deck::bolt, 2.7f, C(0.12f, 0.14f, 0.32f), C(1.0f, 0.9f, 0.1f), C(1.0f, 1.0f, 1.0f),
         C(1.0f, 0.92f, 0.2f), C(1.0f, 0.92f, 0.3f)},
        {"007", 18000.0f, 6, Deck::stars, 2.6f, C(0.44f, 0.18f, 0.72f), C(1.0f, 0.5f, 0.85f), C(1.0f, 1.0f, 1.0f),
         C(1.0f, 0.4f, 0.9f), C(1.0f, 0.5f, 0.95f)},
        {"008", 20000.0f, 7, Deck::leaf, 2.5f, C(0.78f, 0.9f, 0.32f), C(0.16f, 0.55f, 0.2f), C(0.55f, 0.35f, 0.15f),
         C(0.55f, 1.0f, 0.4f), C(0.6f, 1.0f, 0.45f)},
        {"009", 25000.0f, 8, Deck::circuit, 2.7f, C(0.1f, 0.1f, 0.12f), C(0.2f, 1.0f, 0.95f), C(0.2f, 1.0f, 0.95f),
         C(0.2f, 1.0f, 0.95f), C(0.3f, 1.0f, 1.0f)},
        {"010", 30000.0f, 9, Deck::ghost, 2.8f, C(0.16f, 0.1f, 0.26f), C(0.95f, 0.95f, 1.0f), C(0.08f, 0.06f, 0.12f),
         C(0.7f, 0.45f, 1.0f), C(0.75f, 0.5f, 1.0f)},
    };
    return boards;
}

// An unknown code rides "001"'s look.
const BoardLook& BoardOf(const std::string& code) {
    // `code` is a std::string, so this compares the text and not the pointers.
    for (const BoardLook& b : Boards())
        if (code == b.code) return b;
    return Boards().front();
}

// A flat stroke painted on the deck's top, turned by `degrees` about the up axis.
void Stroke(MeshBuilder& b, float x, float z, float width, float length, float degrees, const glm::vec4& color) {
    // The box is turned about its own centre first and then moved to (x, z); a positive angle
    // swings its front end toward +x. Strokes are centred at 0.075 and 0.02 thick, so they reach
    // from just inside the deck's top (0.07) to 0.015 above it.
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {x, 0.075f, z}), glm::radians(degrees), {0, 1, 0}));
    b.AddBox({0, 0, 0}, {width, 0.02f, length}, color);
    // Without the reset, every piece added afterwards would inherit this stroke's turn and shift.
    b.ResetTransform();
}
void Dot(MeshBuilder& b, float x, float z, float radius, const glm::vec4& color) {
    b.AddCylinder({x, 0.075f, z}, radius, 0.02f, 10, color);
}

// Works in the board's own space: +z is the nose, and x must stay within ±0.55, half the deck's
// width. Most pieces have fixed places; only the flames and the side rails follow the board's
// length. There is no default case, so a new Deck value without a case here leaves the deck plain.
void PaintDeck(MeshBuilder& b, const BoardLook& l) {
    const float half = l.length * 0.5f;
    switch (l.pattern) {
        case Deck::centreStripe:
            b.AddBox({0.0f, 0.075f, 0.0f}, {0.36f, 0.02f, 2.3f}, l.paint);
            break;
        case Deck::tripleStripe:
            b.AddBox({0.0f, 0.075f, 0.0f}, {0.36f, 0.02f, 2.3f}, l.paint);
            b.AddBox({-0.35f, 0.075f, 0.0f}, {0.08f, 0.02f, 2.0f}, l.paint);
            b.AddBox({0.35f, 0.075f, 0.0f}, {0.08f, 0.02f, 2.0f}, l.paint);
            break;
        case Deck::comet:
            // A comet flying nose-first, its tail thinning toward the back.
            Dot(b, 0.0f, 0.72f, 0.26f, l.paint2);
            Dot(b, 0.0f, 0.72f, 0.16f, C(1.0f, 1.0f, 0.85f));
            Stroke(b, 0.0f, 0.15f, 0.36f, 0.9f, 0.0f, l.paint);
            Stroke(b, -0.18f, -0.35f, 0.12f, 1.1f, 8.0f, l.paint2);
            Stroke(b, 0.18f, -0.35f, 0.12f, 1.1f, -8.0f, l.paint2);
            Stroke(b, 0.0f, -0.6f, 0.14f, 1.0f, 0.0f, l.paint);
            break;
        case Deck::flames:
            for (int i = -2; i <= 2; ++i) {
                const float x = 0.18f * static_cast<float>(i);
                // The tongues are 1.1 long in the middle, then 0.85 and 0.6 toward the sides.
                // Adding half the reach to the centre starts them all 0.2 from the tail: on a 2.6
                // board the middle one runs from -1.1 to 0. The angle leans the outer ones inward.
                const float reach = 1.1f - 0.25f * static_cast<float>(std::abs(i));
                Stroke(b, x, -half + 0.2f + reach * 0.5f, 0.17f, reach, -6.0f * static_cast<float>(i), l.paint);
                // The inner flame is 0.6 times as long and starts 0.05 nearer the tail, hence the
                // factor 0.3, half of 0.6.
                Stroke(b, x, -half + 0.15f + reach * 0.3f, 0.09f, reach * 0.6f, -6.0f * static_cast<float>(i),
                       l.paint2);
            }
            break;
        case Deck::chevrons:
            for (int i = 0; i < 3; ++i) {
                const float z = 0.55f - 0.55f * static_cast<float>(i);
                const glm::vec4& c = i == 1 ? l.paint2 : l.paint;
                // Turned by 50 degrees, each stroke reaches 0.275 × sin 50° ≈ 0.21 sideways from x
                // = ±0.2, so the front ends meet at the centre line and the chevron points to the
                // nose. The middle one takes the second colour.
                Stroke(b, -0.2f, z, 0.12f, 0.55f, 50.0f, c);
                Stroke(b, 0.2f, z, 0.12f, 0.55f, -50.0f, c);
            }
            break;
        case Deck::bolt:
            Stroke(b, 0.12f, 0.6f, 0.16f, 0.9f, 25.0f, l.paint);
            Stroke(b, -0.02f, 0.05f, 0.16f, 0.7f, -40.0f, l.paint);
            Stroke(b, -0.1f, -0.55f, 0.16f, 0.95f, 25.0f, l.paint);
            // The rails stop 0.15 short of each end, clear of the deck's rounded corners, whatever
            // the length.
            b.AddBox({-0.5f, 0.075f, 0.0f}, {0.05f, 0.02f, l.length - 0.3f}, l.paint2);
            b.AddBox({0.5f, 0.075f, 0.0f}, {0.05f, 0.02f, l.length - 0.3f}, l.paint2);
            break;
        case Deck::stars: {
            // Each vector packs x, z and radius, in that order, so `d.y` below is a position along
            // the board. Colours alternate, beginning with `paint`.
            const glm::vec3 dots[] = {{-0.25f, 0.9f, 0.12f}, {0.2f, 0.55f, 0.08f}, {-0.1f, 0.2f, 0.15f},
                                      {0.28f, -0.15f, 0.07f}, {-0.3f, -0.5f, 0.09f}, {0.1f, -0.8f, 0.13f},
                                      {0.3f, 1.0f, 0.05f}, {-0.32f, 0.45f, 0.05f}};
            int k = 0;
            for (const glm::vec3& d : dots) Dot(b, d.x, d.y, d.z, (k++ % 2) ? l.paint2 : l.paint);
            Stroke(b, 0.0f, 0.0f, 0.1f, 0.1f, 45.0f, l.paint2);
            break;
        }
        case Deck::leaf:
            // A big leaf with its midrib, between two wooden rails.
            b.SetTransform(glm::rotate(glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.075f, 0.0f}),
                                                  {1.0f, 1.0f, 2.6f}),
                                       glm::radians(45.0f), {0, 1, 0}));
            b.AddBox({0, 0, 0}, {0.5f, 0.02f, 0.5f}, l.paint);
            b.ResetTransform();
            // The midrib sits 0.01 higher than the leaf, so it shows on top of it.
            b.AddBox({0.0f, 0.085f, 0.0f}, {0.04f, 0.02f, 1.6f}, C(0.6f, 0.85f, 0.3f));
            b.AddBox({-0.5f, 0.075f, 0.0f}, {0.08f, 0.02f, l.length - 0.25f}, l.paint2);
            b.AddBox({0.5f, 0.075f, 0.0f}, {0.08f, 0.02f, l.length - 0.25f}, l.paint2);
            break;
        case Deck::circuit:
            b.AddBox({-0.22f, 0.075f, 0.1f}, {0.04f, 0.02f, 1.8f}, l.paint);
            b.AddBox({0.22f, 0.075f, -0.1f}, {0.04f, 0.02f, 1.8f}, l.paint);
            b.AddBox({0.0f, 0.075f, 0.55f}, {0.48f, 0.02f, 0.04f}, l.paint);
            b.AddBox({0.0f, 0.075f, -0.45f}, {0.48f, 0.02f, 0.04f}, l.paint);
            // Four dots cap the ends of the long traces: the left one runs from -0.8 to 1.0, the
            // right one from -1.0 to 0.8. The other two mark the middles of the cross traces.
            // Moving a trace means moving its dots.
            for (const glm::vec2 d : {glm::vec2{-0.22f, 1.0f}, glm::vec2{0.22f, -1.0f}, glm::vec2{0.0f, 0.55f},
                                      glm::vec2{0.0f, -0.45f}, glm::vec2{-0.22f, -0.8f}, glm::vec2{0.22f, 0.8f}})
                Dot(b, d.x, d.y, 0.07f, l.paint2);
            break;
        case Deck::ghost:
            // A ghost on the nose, two dark eyes, a wavy hem of three round lobes.
            b.AddRoundedBox({0.0f, 0.075f, 0.45f}, {0.56f, 0.02f, 0.8f}, 0.01f, 1, l.paint);
            // The lobes sit on the body's rear edge, z = 0.45 - 0.4 = 0.05. Spaced 0.19 apart with
            // a radius of 0.095 they just touch, and together they are about as wide as the body.
            for (float x : {-0.19f, 0.0f, 0.19f}) Dot(b, x, 0.05f, 0.095f, l.paint);
            Dot(b, 0.0f, 0.86f, 0.28f, l.paint);
            Dot(b, -0.11f, 0.62f, 0.06f, l.paint2);
            Dot(b, 0.11f, 0.62f, 0.06f, l.paint2);
            b.AddBox({-0.52f, 0.075f, 0.0f}, {0.04f, 0.02f, l.length - 0.3f}, l.pads);
            b.AddBox({0.52f, 0.075f, 0.0f}, {0.04f, 0.02f, l.length - 0.3f}, l.pads);
            break;
    }
}

// Two meshes because the parts are drawn with different materials, the deck with Paint and the
// pads with Glow.
struct BoardMeshes {
    MeshPtr deck, pads;
};

// Each board's meshes are built once and shared by every copy.
const BoardMeshes& MeshesOf(const BoardLook& l) {
    // Entries are never erased, and a std::map keeps its elements in place when others are added,
    // so returned references stay valid. AddBackHoverboard relies on this when it holds the first
    // board's meshes while building the rest.
    static std::map<std::string, BoardMeshes> built;
    auto it = built.find(l.code);
    if (it != built.end()) return it->second;
    BoardMeshes m;
    MeshBuilder b;
    b.AddRoundedBox({0.0f, 0.0f, 0.0f}, {1.1f, 0.14f, l.length}, 0.07f, 2, l.deck);
    PaintDeck(b, l);
    m.deck = b.Build(std::string("RideBoard") + l.code);
    MeshBuilder pads;
    // The pads reach from -0.15 up to -0.07, the underside of the deck.
    pads.AddCylinder({0.0f, -0.11f, 0.75f}, 0.28f, 0.08f, 10, l.pads);
    pads.AddCylinder({0.0f, -0.11f, -0.75f}, 0.28f, 0.08f, 10, l.pads);
    m.pads = pads.Build(std::string("RideBoardPads") + l.code);
    return built.emplace(l.code, std::move(m)).first->second;
}

}  // namespace

GameObject* Holder(GameObject* parent) {
    // A parent counts as inactive if any of its ancestors is. A null or active parent gets a new
    // inactive "ItemTemplates" object on each call, switched off before anything is put into it,
    // so that components on the templates do not start running.
    if (parent && !parent->activeInHierarchy()) return parent;
    GameObject* holder = GameObject::Create("ItemTemplates", parent);
    holder->SetActive(false);
    return holder;
}

ItemTemplates BuildItemTemplates(GameObject* parent) {
    // Settled once, so all the templates below share one holder.
    parent = Holder(parent);
    ItemTemplates t;
    // Only the left shoe carries a magnet, so a worn pair pulls coins once and not twice.
    t.shoeLeft = Shoe("ItemShoeLeft", parent, heroes::kBoneFootL, true);
    t.shoeRight = Shoe("ItemShoeRight", parent, heroes::kBoneFootR, false);
    t.magnet = Magnet(parent);
    t.rocket = Rocket(parent);
    t.cable = Cable(parent);
    t.balloon = Balloon(parent);
    return t;
}

// Only pointers are handed over, so the templates must stay alive for as long as Modules may use
// them.
void InstallItemTemplates(const ItemTemplates& t) {
    Modules::itemShoeLeft = t.shoeLeft;
    Modules::itemShoeRight = t.shoeRight;
    Modules::itemMagnet = t.magnet;
    Modules::itemRocket = t.rocket;
    Modules::itemCable = t.cable;
}

std::vector<std::string> RideHoverboardCodes() {
    std::vector<std::string> codes;
    for (const BoardLook& b : Boards()) codes.push_back(b.code);
    return codes;
}

GameObject* BuildRideHoverboard(const std::string& code, GameObject* parent) {
    // For an unknown code the look, price and note come from "001", while the root's name and
    // idSkis keep the code that was asked for.
    const BoardLook& look = BoardOf(code);
    const BoardMeshes& meshes = MeshesOf(look);
    GameObject* root = Root(code, Holder(parent), heroes::kBonePointSkis, kBoardUnderFeet);
    auto* skis = root->AddComponent<SkisController>();
    skis->idSkis = code;
    skis->costSkis = look.cost;
    skis->noteSkis = look.note;
    MeshRenderer::CreateObject("Deck", root, meshes.deck, Paint());
    MeshRenderer::CreateObject("Pads", root, meshes.pads, Glow());
    for (const char* side : {"SparksLeft", "SparksRight"}) {
        GameObject* s = GameObject::Create(side, root);
        // Index 6 is the letter after "Sparks", 'L' or 'R'; renaming these objects would break the
        // choice of side. 0.55 is half the deck's width, so each stream starts at an edge, near
        // the tail.
        s->transform().localPosition = {side[6] == 'L' ? -0.55f : 0.55f, 0.0f, -1.0f};
        BoardSparks(s, look.spark);
    }
    AddMagnet(root, TypeMagnet::hoverboard, kLanePickRadius, kLanePickPull, kMagnetReach);
    return root;
}

GameObject* AddBackHoverboard(GameObject* model) {
    GameObject* back = model ? model->FindDescendant(heroes::kBonePointBack) : nullptr;
    GameObject* ride = model ? model->FindDescendant(heroes::kBonePointSkis) : nullptr;
    // Both mounting points must exist before anything is created, so a model without them is left
    // untouched. The figure therefore has to be built before this call.
    if (!back || !ride) return nullptr;
    const BoardMeshes& first = MeshesOf(Boards().front());
    GameObject* board = GameObject::Create("SkisBack", back);
    board->transform().localPosition = kBackBoardOffset;
    board->transform().SetLocalEulerAngles(kBackBoardAngle);
    board->transform().localScale = glm::vec3(kBackBoardScale);
    GameObject* deck = MeshRenderer::CreateObject("Deck", board, first.deck, Paint());
    GameObject* pads = MeshRenderer::CreateObject("Pads", board, first.pads, Glow());
    // Each part takes the look of the board in use whenever the carried board shows.
    auto* deckLook = GameObject::Create("Look", deck)->AddComponent<ChangeMeshHoverboard>();
    auto* padsLook = GameObject::Create("Look", pads)->AddComponent<ChangeMeshHoverboard>();
    // Lists every board's deck and pads under its code. The first hero built pays for the meshes
    // not yet made; later heroes find them all in the cache.
    for (const BoardLook& l : Boards()) {
        const BoardMeshes& m = MeshesOf(l);
        deckLook->listHoverboard.emplace_back(l.code, m.deck, Paint());
        padsLook->listHoverboard.emplace_back(l.code, m.pads, Glow());
    }
    board->SetActive(false);
    // The component sits on the model and not on the board, so hiding the board does not switch it
    // off as well.
    auto* check = model->AddComponent<CheckUseSkis>();
    check->boneControllSkis = ride;
    check->meshShowSkis = board;
    return board;
}

}  // namespace rl::content::items
