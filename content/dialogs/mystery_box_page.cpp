/*
 * Builds the mystery box page as a scene root of its own: a camera, a podium, and a canvas with
 * wallet counters, reward spot, texts and a tap area over the whole screen. The box, its aura, the
 * explosion and the reward icons are made once as templates under inactive holders and handed to
 * PageOpenMysteryBox, which sits on the camera object and receives every tap. Box, aura and reward
 * spot each have an animator that rests in "Idle" and moves to "Open" on the same trigger name,
 * "TriOpen". The finished root starts hidden and is stored in the page's containOpenBox.
 */
#include "content/dialogs/mystery_box_page.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/dialogs/dialog_look.h"
#include "content/dialogs/dialog_parts.h"
#include "content/dialogs/stage_parts.h"
#include "content/track/track_kit.h"
#include "core/destroy_particle.h"
#include "frontend/page_main_game.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/ease.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/item_bonus_information.h"
#include "progression/page_open_mystery_box.h"

namespace rl::content::dialogs {
namespace {

constexpr float kPi = 3.14159265f;

// Its own stage, away from the track and from the new-best page's stage.
constexpr glm::vec3 kBoxStage = look::kStage + glm::vec3(800.0f, 0.0f, 0.0f);
// From 1.2 up and 15 back, a pitch of 7.5 degrees lowers the line of sight by 15 * tan(7.5°),
// about 1.97, so it crosses the box's plane near y = -0.77. That is why a box around y = 0 appears
// above the middle; change offset and pitch together.
constexpr glm::vec3 kCameraOffset{0.0f, 1.2f, -15.0f};
constexpr float kCameraPitch = 7.5f;  // the box a little above the middle, where its reward appears
constexpr glm::vec4 kStageViolet{0.2f, 0.08f, 0.36f, 1.0f};
constexpr int kCanvasOrder = 20;  // above the run's HUD

constexpr glm::vec4 kBoxPurple{0.56f, 0.22f, 0.86f, 1.0f};
constexpr glm::vec4 kLidPurple{0.64f, 0.3f, 0.93f, 1.0f};
constexpr glm::vec4 kRibbonGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kMarkWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The lid's rest height. Both box animations write the lid's position outright, so they add their
// motion to this value. The body ends at 0.7 and the 0.5 high lid starts at 0.53, so the lid
// overlaps it with no gap.
constexpr float kLidY = 0.78f;

// The reward templates by kind: its icon, what the icon is tinted, the amounts a box can give.
struct RewardLook {
    const char* name;
    const char* icon;
    TypeItems tint;  // the pickup colour of the track; coins keep the icon's own colours
    glm::vec2 amount;
};
// The row number becomes the template's codeItem and indexInfo, so moving a row renumbers the
// rewards, and coins must stay first because the tint choice tests for kind 0. If kRewardKinds
// grows without a new row here, the compiler fills the rest with null names and icons.
constexpr RewardLook kRewards[rl::PageOpenMysteryBox::kRewardKinds] = {
    {"RewardCoin", "coin", TypeItems::coin, {100.0f, 1000.0f}},
    {"RewardKey", "key", TypeItems::key, {1.0f, 3.0f}},
    {"RewardHoverboard", "hoverboard", TypeItems::hoverboard, {1.0f, 3.0f}},
    {"RewardHeadStart", "headStart", TypeItems::headStart, {1.0f, 2.0f}},
    {"RewardScoreBooster", "scoreBooster", TypeItems::scoreBooster, {1.0f, 2.0f}},
};

// Additive blending lets overlapping glow layers brighten each other. Being double sided, the flat
// shapes show whichever way their triangles wind, and with fog off the scene's fog does not tint
// them.
MaterialPtr GlowMaterial(const char* name) {
    auto m = Material::Create(name, Material::Shader::Unlit);
    m->blend = Material::Blend::Additive;
    m->doubleSided = true;
    m->fog = false;
    return m;
}

// The blend mode is left to the caller: sparks and flash add light, while confetti uses alpha
// blending so that its colours do not wash out over the bright glow.
MaterialPtr SparkMaterial(const char* name, Material::Blend blend) {
    auto m = std::make_shared<Material>(name, Material::Shader::Particle);
    m->blend = blend;
    return m;
}

// A white question mark on the face toward the camera (-z), `s` times the track pickup's.
void AddQuestionMark(MeshBuilder& b, float z, float s, float y0) {
    // The strokes' depth is not scaled by s. With z = -1.03 the mark spans -1.055 to -1.005, a
    // hair in front of the body's face at -1.0, so the two surfaces do not flicker against each
    // other.
    const float d = 0.05f;
    b.AddBox({0.0f, y0 + 0.38f * s, z}, {0.5f * s, 0.14f * s, d}, kMarkWhite);
    b.AddBox({-0.22f * s, y0 + 0.28f * s, z}, {0.14f * s, 0.22f * s, d}, kMarkWhite);
    b.AddBox({0.22f * s, y0 + 0.2f * s, z}, {0.14f * s, 0.3f * s, d}, kMarkWhite);
    b.AddBox({0.1f * s, y0 + 0.02f * s, z}, {0.26f * s, 0.14f * s, d}, kMarkWhite);
    b.AddBox({0.0f, y0 - 0.12f * s, z}, {0.14f * s, 0.2f * s, d}, kMarkWhite);
    b.AddBox({0.0f, y0 - 0.38f * s, z}, {0.15f * s, 0.15f * s, d}, kMarkWhite);
}

// The closed box: a body with a ribbon and the question mark, and a lid that flies off when it opens.
GameObject* BuildBoxTemplate(GameObject* holder) {
    GameObject* box = GameObject::Create("MysteryBox", holder);
    // Colours go into the meshes, so body and lid can share this one material.
    auto paint = Material::Create("MysteryBoxPaint", Material::Shader::Lit);
    paint->fog = false;

    MeshBuilder body;
    body.AddRoundedBox({0.0f, -0.2f, 0.0f}, {2.0f, 1.8f, 2.0f}, 0.14f, 2, kBoxPurple);
    body.AddBox({0.0f, -1.02f, 0.0f}, {2.06f, 0.16f, 2.06f}, kRibbonGold);
    // The bands are 1.84 high and 2.04 deep against the body's 1.8 and 2.0, so they stand out by
    // 0.02 on each side instead of lying in the same plane as the paint.
    for (float x : {-0.78f, 0.78f}) body.AddBox({x, -0.2f, 0.0f}, {0.16f, 1.84f, 2.04f}, kRibbonGold);
    AddQuestionMark(body, -1.03f, 1.75f, -0.12f);
    MeshRenderer::CreateObject("Body", box, body.Build("MysteryBoxBody"), paint);

    MeshBuilder lid;
    lid.AddRoundedBox({0.0f, 0.0f, 0.0f}, {2.24f, 0.5f, 2.24f}, 0.12f, 2, kLidPurple);
    lid.AddBox({0.0f, -0.2f, 0.0f}, {2.28f, 0.12f, 2.28f}, kRibbonGold);
    for (float x : {-0.78f, 0.78f}) lid.AddBox({x, 0.02f, 0.0f}, {0.18f, 0.54f, 2.28f}, kRibbonGold);
    // A bow of two rounded loops on top.
    lid.AddRoundedBox({-0.32f, 0.42f, 0.0f}, {0.55f, 0.34f, 0.3f}, 0.14f, 2, kRibbonGold);
    lid.AddRoundedBox({0.32f, 0.42f, 0.0f}, {0.55f, 0.34f, 0.3f}, 0.14f, 2, kRibbonGold);
    // The lid is a separate object so that it can move on its own. The animations find it by the
    // name "Lid" and skip its motion if there is none, so a rename would stop the lid without any
    // error.
    GameObject* lidObj = MeshRenderer::CreateObject("Lid", box, lid.Build("MysteryBoxLid"), paint);
    lidObj->transform().localPosition = {0.0f, kLidY, 0.0f};

    auto ctrl = std::make_shared<AnimatorController>();
    // At rest it rocks and hops a little, as if something inside wanted out.
    AnimatorState& idle = ctrl->AddState("Idle");
    idle.length = 1.6f;
    idle.loop = true;
    // Here t runs from 0 to 1 over the state's length. All sines are zero at both ends, so the
    // loop has no jump. Taking abs gives two hops in each 1.6 second cycle, the highest 0.12 at t
    // = 0.25 and 0.75.
    idle.tween = [](GameObject* self, float t) {
        const float w = 2.0f * kPi * t;
        self->transform().SetLocalEulerAngles({0.0f, 14.0f * std::sin(w), 6.0f * std::sin(2.0f * w)});
        self->transform().localPosition = {0.0f, 0.12f * std::abs(std::sin(w)), 0.0f};
        self->transform().localScale = glm::vec3(1.0f);
        // Only the positive half of the sine lifts the lid, so it never sinks into the body. At t
        // = 0.125 it is at its highest, 0.78 + 0.06 = 0.84.
        if (GameObject* lid = self->FindChildPath("Lid"))
            lid->transform().localPosition = {0.0f, kLidY + 0.06f * std::max(0.0f, std::sin(2.0f * w)), 0.0f};
    };
    // The burst: the box swells, the lid flies up and tumbles away, the box shrinks to nothing.
    AnimatorState& open = ctrl->AddState("Open");
    open.length = 0.4f;
    open.tween = [](GameObject* self, float t) {
        // The swell peaks at t = 0.3125 with a scale of 1.45 and is back to 1 at t = 0.625, where
        // min holds the sine at its end so that it cannot go negative. The shrink starts at t =
        // 0.45 and overlaps the end of the swell; at t = 1 the product is 0 and the box is gone.
        const float swell = 1.0f + 0.45f * std::sin(kPi * std::min(t * 1.6f, 1.0f));
        const float shrink = 1.0f - Ease::InQuad(Ease::Clamp01((t - 0.45f) / 0.55f));
        self->transform().localScale = glm::vec3(swell * shrink);
        // Idle may be interrupted in mid-rock, so the tilt is cleared before the burst.
        self->transform().SetLocalEulerAngles(glm::vec3(0.0f));
        if (GameObject* lid = self->FindChildPath("Lid")) {
            // The lid is a child of the box, so it shrinks along with it: its offset of (1.2,
            // 4.28) at t = 1 is multiplied by a scale of 0.
            lid->transform().localPosition = {1.2f * t, kLidY + 3.5f * Ease::OutQuad(t), 0.0f};
            lid->transform().SetLocalEulerAngles({-70.0f * t, 0.0f, -50.0f * t});
        }
    };
    ctrl->AddAnyStateTransition("TriOpen", "Open");
    box->AddComponent<Animator>()->SetController(ctrl);
    return box;
}

// The glow behind the box: a soft disc and slowly turning rays; small and calm while the box is
// closed, it flares up when the reward appears.
GameObject* BuildAuraTemplate(GameObject* holder) {
    GameObject* aura = GameObject::Create("EffectAura", holder);
    // The camera looks from -z, so 1.8 puts the glow behind the box, whose back is near z = 1.
    aura->transform().localPosition = {0.0f, 0.0f, 1.8f};
    MeshBuilder disc;
    // AddDisc faces +y; turned to face the camera (-z).
    disc.SetTransform(glm::mat4(glm::mat3(1, 0, 0, 0, 0, -1, 0, 1, 0)));
    // glm fills matrices by columns: the second column above, (0, 0, -1), is where +y ends up. The
    // second colour has alpha 0, so the disc fades out without a hard rim.
    disc.AddDisc(glm::vec3(0.0f), 3.4f, 40, {0.95f, 0.7f, 1.0f, 0.85f}, {0.5f, 0.2f, 0.9f, 0.0f});
    MeshRenderer::CreateObject("Glow", aura, disc.Build("AuraGlow"), GlowMaterial("AuraGlow"));
    MeshBuilder rays;
    constexpr int kRays = 14;
    const float step = 2.0f * kPi / kRays;
    for (int i = 0; i < kRays; ++i) {
        // One step is 360 / 14, about 25.7 degrees. A ray fills 42 % of it, about 10.8 degrees,
        // and the rest stays open as the gap to the next ray.
        const float a0 = i * step, a1 = a0 + step * 0.42f;
        const glm::vec3 p0{std::cos(a0) * 6.5f, std::sin(a0) * 6.5f, 0.1f};
        const glm::vec3 p1{std::cos(a1) * 6.5f, std::sin(a1) * 6.5f, 0.1f};
        rays.AddFace(glm::vec3(0.0f, 0.0f, 0.1f), p1, p0, {1.0f, 0.78f, 0.35f, 0.28f});
    }
    MeshRenderer::CreateObject("Rays", aura, rays.Build("AuraRays"), GlowMaterial("AuraRays"));

    auto ctrl = std::make_shared<AnimatorController>();
    AnimatorState& idle = ctrl->AddState("Idle");
    idle.length = 24.0f;
    idle.loop = true;
    // Twelve pulses in 24 seconds make one every 2 seconds, along with one full turn. Whole
    // numbers of pulses and turns keep the loop seamless, so change them only in whole steps.
    idle.tween = [](GameObject* self, float t) {
        self->transform().localScale = glm::vec3(0.5f + 0.03f * std::sin(2.0f * kPi * t * 12.0f));
        self->transform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * t});
    };
    AnimatorState& open = ctrl->AddState("Open");
    open.length = 0.35f;
    open.next = "Shine";
    // Grows from the resting 0.5 to 0.5 + 0.7 = 1.2, the scale at which Shine begins, so the size
    // does not jump between the states. Rotation is not touched here and keeps its last angle.
    open.tween = [](GameObject* self, float t) {
        self->transform().localScale = glm::vec3(0.5f + 0.7f * Ease::OutBack(t));
    };
    AnimatorState& shine = ctrl->AddState("Shine");
    shine.length = 12.0f;
    shine.loop = true;
    // Six pulses in 12 seconds keep the 2 second rhythm of Idle, but the rays turn twice as fast.
    shine.tween = [](GameObject* self, float t) {
        self->transform().localScale = glm::vec3(1.2f + 0.05f * std::sin(2.0f * kPi * t * 6.0f));
        self->transform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * t});
    };
    ctrl->AddAnyStateTransition("TriOpen", "Open");
    aura->AddComponent<Animator>()->SetController(ctrl);
    return aura;
}

// The burst: a white-violet flash, a ring of sparks flying out and confetti raining down.
GameObject* BuildExplosionTemplate(GameObject* holder) {
    GameObject* fx = GameObject::Create("EffectExplosion", holder);
    // Set slightly toward the camera, so that the burst starts near the front of the box and not
    // at its centre.
    fx->transform().localPosition = {0.0f, 0.2f, -0.6f};
    fx->AddComponent<DestroyParticle>()->timeMore = 0.3f;

    auto* sparks = fx->AddComponent<ParticleSystem>();
    sparks->SetSharedMaterial(SparkMaterial("BoxSparks", Material::Blend::Additive));
    sparks->duration = 1.4f;
    sparks->looping = false;
    sparks->rateOverTime = 0.0f;
    // With a rate of 0 this burst is the only source of particles, so maxParticles (80) has to
    // stay above its 70. The same holds for the flash, 6 of 8, and the confetti, 40 of 48.
    sparks->bursts = {{0.0f, 70}};
    sparks->shape = ParticleSystem::Shape::Sphere;
    sparks->shapeRadius = 0.6f;
    sparks->startSpeed = {5.0f, 11.0f};
    sparks->startLifetime = {0.5f, 1.1f};
    sparks->startSize = {0.18f, 0.42f};
    sparks->startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    sparks->startColor2 = {0.85f, 0.45f, 1.0f, 1.0f};
    sparks->gravityModifier = 0.35f;
    sparks->drag = 2.2f;
    sparks->endSize = 0.3f;
    sparks->endAlpha = 0.0f;
    sparks->maxParticles = 80;
    // In world space, particles already in flight do not follow the object if it moves.
    sparks->simulationSpace = ParticleSystem::Space::World;

    GameObject* flashObj = GameObject::Create("Flash", fx);
    auto* flash = flashObj->AddComponent<ParticleSystem>();
    flash->SetSharedMaterial(SparkMaterial("BoxFlash", Material::Blend::Additive));
    flash->duration = 0.6f;
    flash->looping = false;
    flash->rateOverTime = 0.0f;
    flash->bursts = {{0.0f, 6}};
    flash->shape = ParticleSystem::Shape::Sphere;
    flash->shapeRadius = 0.3f;
    flash->startSpeed = {0.2f, 0.8f};
    flash->startLifetime = {0.22f, 0.35f};
    flash->startSize = {2.2f, 3.4f};
    flash->startColor = {1.0f, 0.95f, 1.0f, 0.8f};
    flash->startColor2 = {0.8f, 0.55f, 1.0f, 0.7f};
    flash->endSize = 1.8f;
    flash->endAlpha = 0.0f;
    flash->maxParticles = 8;
    flash->simulationSpace = ParticleSystem::Space::World;

    GameObject* confettiObj = GameObject::Create("Confetti", fx);
    auto* confetti = confettiObj->AddComponent<ParticleSystem>();
    confetti->SetSharedMaterial(SparkMaterial("BoxConfetti", Material::Blend::Alpha));
    confetti->duration = 1.4f;
    confetti->looping = false;
    confetti->rateOverTime = 0.0f;
    // The confetti starts 0.05 seconds after the flash. With lifetimes up to 1.3 seconds the last
    // piece is gone at 1.35, within the duration of 1.4.
    confetti->bursts = {{0.05f, 40}};
    confetti->shape = ParticleSystem::Shape::Hemisphere;
    confetti->shapeRadius = 0.5f;
    confetti->startSpeed = {4.0f, 8.0f};
    confetti->startLifetime = {0.9f, 1.3f};
    confetti->startSize = {0.14f, 0.26f};
    confetti->startColor = {0.3f, 0.9f, 1.0f, 1.0f};
    confetti->startColor2 = {1.0f, 0.35f, 0.7f, 1.0f};
    confetti->gravityModifier = 0.8f;
    confetti->drag = 1.2f;
    confetti->endSize = 0.8f;
    confetti->endAlpha = 0.0f;
    confetti->maxParticles = 48;
    confetti->simulationSpace = ParticleSystem::Space::World;
    return fx;
}

// These parts hang directly on the root and not under the templates holder, so they show whenever
// the page does.
void BuildStage(GameObject* root) {
    // A podium under the box.
    MeshBuilder p;
    p.AddCylinder({0.0f, -1.75f, 0.0f}, 2.3f, 0.45f, 40, {0.36f, 0.16f, 0.6f, 1.0f});
    p.AddCylinder({0.0f, -1.45f, 0.0f}, 2.0f, 0.18f, 40, {0.62f, 0.38f, 0.9f, 1.0f});
    MeshRenderer::CreateObject("Podium", root, p.Build("BoxPodium"),
                               Material::Create("BoxPodium", Material::Shader::Lit, glm::vec4(1.0f)));
    // Faint fixed rays far behind, so the stage is not a flat colour.
    AddRayFan(root, "BoxStageRays", {0.0f, 0.0f, 20.0f}, 20, 60.0f, {0.3f, 0.13f, 0.5f, 1.0f});
}

// A scale-only animator for UI: "TriOpen" pops the element up from nothing, then it breathes.
AnimatorControllerPtr PopController() {
    auto ctrl = std::make_shared<AnimatorController>();
    AnimatorState& idle = ctrl->AddState("Idle");
    // A scale of 0 hides the element while it stays active, so its animator can still react to the
    // trigger.
    idle.tween = [](GameObject* self, float) { self->transform().localScale = glm::vec3(0.0f); };
    AnimatorState& open = ctrl->AddState("Open");
    open.length = 0.35f;
    open.next = "Float";
    open.tween = [](GameObject* self, float t) {
        // OutBack overshoots full size and settles at 1, which is also where Float's sine starts,
        // so the pop runs into the breathing without a step.
        self->transform().localScale = glm::vec3(Ease::OutBack(t, 2.4f));
    };
    AnimatorState& floating = ctrl->AddState("Float");
    floating.length = 1.8f;
    floating.loop = true;
    floating.tween = [](GameObject* self, float t) {
        self->transform().localScale = glm::vec3(1.0f + 0.04f * std::sin(2.0f * kPi * t));
    };
    ctrl->AddAnyStateTransition("TriOpen", "Open");
    return ctrl;
}

// One wallet counter at the top: a dark pill with an icon (or a small box badge) and a number.
Text* Counter(GameObject* canvas, const char* name, glm::vec2 pos, const char* icon, glm::vec4 tint) {
    // The radius of 26 is half the height, which makes the ends fully round. The three counters
    // sit 150 apart and are 138 wide, so 12 units stay free between them.
    Image* pill = UiBuilder::AddPanel(name, canvas, {138.0f, 52.0f}, {0.08f, 0.03f, 0.18f, 0.75f}, 26.0f);
    Rt(pill)->Place({0.5f, 1.0f}, pos, {138.0f, 52.0f}, {0.5f, 1.0f});
    pill->raycastTarget = false;
    // A null icon selects the badge drawn from a panel and a question mark; the tint is not used
    // in that case.
    if (icon) {
        AddIcon(pill->gameObject(), "Icon", icon, 40.0f, {-44.0f, 0.0f}, tint);
    } else {
        Image* badge = UiBuilder::AddPanel("Icon", pill->gameObject(), {36.0f, 36.0f}, kBoxPurple, 8.0f);
        Rt(badge)->Place({0.5f, 0.5f}, {-44.0f, 0.0f}, {36.0f, 36.0f});
        badge->raycastTarget = false;
        Text* mark = Label(badge->gameObject(), "Mark", "?", 28.0f, look::kWhite, {36.0f, 36.0f});
        Rt(mark)->Stretch();
    }
    Text* t = Label(pill->gameObject(), "Text", "0", 26.0f, look::kWhite, {84.0f, 44.0f});
    // The text is centred at 18 and 84 wide, so it starts at -24, exactly where the 40 wide icon
    // at -44 ends.
    Rt(t)->Place({0.5f, 0.5f}, {18.0f, 0.0f}, {84.0f, 44.0f});
    t->raycastTarget = false;
    return t;
}

}  // namespace

GameObject* BuildMysteryBoxPage(PageMainGame* page) {
    // Registered on every call, before the page component is created.
    PageOpenMysteryBox::RegisterOperations();
    GameObject* root = GameObject::Create("ContainOpenBox");
    root->transform().localPosition = kBoxStage;
    GameObject* camObj = GameObject::Create("MainCamera", root);
    camObj->transform().localPosition = kCameraOffset;
    camObj->transform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    AddStageCamera(camObj, kStageViolet, 40.0f);
    BuildStage(root);

    // Templates stay active under a hidden holder, so their copies show at once.
    GameObject* templates = GameObject::Create("Templates", root);
    auto* box = camObj->AddComponent<PageOpenMysteryBox>();
    box->mysteryBox = BuildBoxTemplate(templates);
    box->effectAura = BuildAuraTemplate(templates);
    box->effectExplosion = BuildExplosionTemplate(templates);

    Canvas* canvas = Canvas::Create("CanvasOpenBox", root);
    canvas->sortingOrder = kCanvasOrder;
    GameObject* c = canvas->gameObject();
    box->textCoin = Counter(c, "PanelCoin", {-150.0f, -24.0f}, "coin", look::kWhite);
    box->textKey = Counter(c, "PanelKey", {0.0f, -24.0f}, "key", track::TrackKit::PickupColor(TypeItems::key));
    box->textBox = Counter(c, "PanelBox", {150.0f, -24.0f}, nullptr, look::kWhite);

    RectTransform* reward = UiBuilder::AddElement("ContainItemBonus", c, {220.0f, 220.0f});
    reward->Place({0.5f, 0.5f}, {0.0f, 60.0f}, {220.0f, 220.0f});
    // Only the reward spot itself is animated; what is placed inside it inherits the scale, so the
    // reward templates need no animator of their own.
    reward->gameObject()->AddComponent<Animator>()->SetController(PopController());
    box->containItemBonus = reward->gameObject();

    // The reward templates: the icon alone, sized to the reward spot.
    RectTransform* rewardHolder = UiBuilder::AddElement("RewardTemplates", c, {220.0f, 220.0f});
    for (int kind = 0; kind < PageOpenMysteryBox::kRewardKinds; ++kind) {
        const RewardLook& look = kRewards[kind];
        // White leaves the coin icon's own colours unchanged, while the other kinds take their
        // pickup colour from the track.
        const glm::vec4 tint = kind == 0 ? look::kWhite : track::TrackKit::PickupColor(look.tint);
        Image* icon = AddIcon(rewardHolder->gameObject(), look.name, look.icon, 200.0f, {0.0f, 0.0f}, tint);
        auto* info = icon->gameObject()->AddComponent<ItemBonusInformation>();
        info->codeItem = kind;
        info->indexInfo = kind;
        info->valueItem = look.amount;
        // Added in the order of kRewards, so, starting from an empty list, an entry's index equals
        // its codeItem.
        box->listItemBonus.emplace_back(icon->gameObject());
    }
    // Only the holder is switched off. The icons stay active themselves, so a copy under a visible
    // parent shows without further calls.
    rewardHolder->gameObject()->SetActive(false);

    Text* title = Label(c, "TextTitleItem", "", 38.0f, look::kGold, {460.0f, 56.0f});
    Rt(title)->Place({0.5f, 0.5f}, {0.0f, -140.0f}, {460.0f, 56.0f});
    title->raycastTarget = false;
    title->wrap = false;  // the reward's name on one line, clear of the note under it
    Text* note = Label(c, "TextNoteItem", "", 24.0f, look::kWhite, {420.0f, 70.0f}, FontRole::B);
    Rt(note)->Place({0.5f, 0.5f}, {0.0f, -200.0f}, {420.0f, 70.0f});
    note->raycastTarget = false;
    // The title and note above start empty; this prompt is the one text with words from the
    // beginning.
    Text* status = Label(c, "TextStatus", Tr("otherTapOpen"), 32.0f, look::kWhite, {440.0f, 52.0f});
    Rt(status)->Place({0.5f, 0.0f}, {0.0f, 90.0f}, {440.0f, 52.0f}, {0.5f, 0.0f});
    status->raycastTarget = false;
    status->wrap = false;
    box->textTitleItem = title;
    box->textNoteItem = note;
    box->textStatus = status;

    // The whole screen taps.
    Image* area = UiBuilder::AddImage("ButTapScene", c, {480.0f, 800.0f}, glm::vec4(0.0f));
    // Fully transparent, so it is there only to catch taps. Stretch makes it follow the canvas
    // size instead of the 480 x 800 given at creation, and as the last element added it lies over
    // the others.
    Rt(area)->Stretch();
    Button* b = area->gameObject()->AddComponent<Button>();
    // A press would otherwise scale the whole tap area, and key focus would land on a button that
    // cannot be seen.
    b->pressedScale = 1.0f;
    b->keyFocusable = false;
    b->onClick.AddListener(box, &PageOpenMysteryBox::TapScene);

    // The holder goes inactive only after the templates have been built under it, and the root is
    // hidden last, when the page component has all its references.
    templates->SetActive(false);
    root->SetActive(false);
    // Without a page the root is still built and returned, hidden, and the caller has to keep the
    // pointer.
    if (page) page->containOpenBox = root;
    return root;
}

}  // namespace rl::content::dialogs
