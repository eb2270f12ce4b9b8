#include "content/heroes/hero_template.h"

#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_clips.h"
#include "content/heroes/hero_figure.h"
#include "content/heroes/hero_roster.h"
#include "content/heroes/hero_tuning.h"
#include "content/items/item_templates.h"
#include "core/modules.h"
#include "platform/animation/clip_player.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"
#include "runner/hero_controller.h"
#include "track/shadow_fixed.h"

namespace rl::content::heroes {

namespace {

// The blob shadows sit on whatever ground the physics world has under them.
void InstallShadowProbe() {
    if (BlobShadow::groundProbe) return;
    BlobShadow::groundProbe = [](const glm::vec3& from, float maxDistance, unsigned mask, float& groundY) {
        RaycastHit hit;
        if (!Physics::Raycast(from, glm::vec3(0, -1, 0), maxDistance, mask, hit, QueryTriggerInteraction::Ignore))
            return false;
        groundY = hit.point.y;
        return true;
    };
}

void Configure(HeroController& h, const std::string& code) {
    h.idHero = code;
    h.codeBody = kBodyCodeN01;
    const HeroEntry& entry = HeroEntryOf(code);
    h.costHero = entry.cost;
    h.noteHero = entry.note;
    h.numSpeedAni = kNumSpeedAni;
    h.numSpeedAct = kNumSpeedAct;
    h.timeBlendAni = kClipBlend;
    h.moveLeftRight = 5.0f;
    h.speedMoveLeftRight = kSpeedMoveLeftRight;
    h.speedMoveBack = kSpeedMoveBack;
    h.jumpNormalHeight = kJumpNormalHeight;
    h.speedJumpNormal = kSpeedJumpNormal;
    h.jumpPowerHeight = kJumpPowerHeight;
    h.speedJumpPower = kSpeedJumpPower;
    h.jumpRocketHeight = h.jumpJumperHeight = h.jumpCableHeight = kJumpFlightHeight;
    h.speedJumpRocket = kSpeedJumpRocket;
    h.speedJumpJumper = kSpeedJumpJumper;
    h.speedJumpCable = kSpeedJumpCable;
    h.jumpBonusHeight = kJumpBonusHeight;
    h.speedJumpBonus = kSpeedJumpBonus;
    h.balloonHeight = kBalloonHeight;
    h.speedBalloonFly = kSpeedBalloonFly;
    AssignHeroClips(h);
}

}  // namespace

std::vector<std::string> HeroCodes() {
    std::vector<std::string> codes;
    for (const HeroEntry& e : HeroRoster()) codes.push_back(e.code);
    return codes;
}

GameObject* BuildHeroTemplate(const std::string& code, GameObject* holder) {
    InstallShadowProbe();
    World::BuildScope scope;  // nothing wakes while the template is half built
    GameObject* root = GameObject::Create("Hero" + code, holder);

    GameObject* model = BuildHeroFigure(root, code);
    auto* player = model->AddComponent<ClipPlayer>();
    items::AddBackHoverboard(model);

    GameObject* collider = GameObject::Create(kObjectCollider, root);
    collider->transform().localPosition = {0.0f, kColliderCentre, 0.0f};
    collider->transform().localScale = kColliderScale;
    collider->AddComponent<BoxCollider>();

    GameObject* rayPoint = GameObject::Create(kObjectPointCheckRay, root);
    rayPoint->transform().localPosition = {0.0f, kRayPointHeight, 0.0f};
    GameObject* showPoint = GameObject::Create(kObjectPointShowHero, root);
    showPoint->transform().localPosition = kShowPoint;

    // The track moves under the runner: it must neither be dragged along nor tipped over.
    auto* body = root->AddComponent<Rigidbody>();
    body->mass = kBodyMass;
    body->interpolation = RigidbodyInterpolation::None;
    body->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;

    // The shadow: ShadowFixed makes it from this inactive disc under the page that is shown and
    // keeps it on what lies below the hero; the disc's BlobShadow shrinks and fades it with height.
    BlobShadow* fakeShadow = BlobShadow::Create(root, root, kShadowRadius);
    fakeShadow->gameObject()->name = "FakeShadow";
    fakeShadow->gameObject()->SetActive(false);
    auto* shadow = root->AddComponent<ShadowFixed>();
    shadow->fakeShadow = fakeShadow->gameObject();
    shadow->pointRaycast = rayPoint;
    shadow->colliderAllow = Layers::Mask({"ZQR-Terrain", "ZQR-Barrier"});

    auto* hero = root->AddComponent<HeroController>();
    Configure(*hero, code);
    hero->aniHero = player;
    hero->myCollider = collider;
    hero->pointCheckRay = rayPoint;
    hero->pointShowHero = showPoint;
    hero->myShadow = fakeShadow;  // a hero that only poses (SetupShowMenu 2) drops it: no shadow then

    Modules::SetLayer(root, "ZQR-Hero", true);
    return root;
}

}  // namespace rl::content::heroes
