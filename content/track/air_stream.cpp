/*
 * Fills the pools used while the runner flies: coins, one power-up of each kind, and three sorts
 * of particle effect. Every object is created hidden and appended to one of the controller's
 * lists; nothing here places or shows it. Coins and power-ups are triggers marked as height items,
 * and the effects share one spark material. The lists are appended to and not cleared, so a second
 * call on the same controller would double every pool.
 */
#include "content/track/air_stream.h"

#include "content/audio/sound_bank.h"
#include "content/audio/sound_names.h"
#include "content/track/track_kit.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "track/high_items_controller.h"
#include "track/item_information.h"
#include "track/play_particle.h"

namespace rl::content::track {
namespace {

// The air power-ups: the ones any flight may bring, then the two only a trampoline jump brings.
constexpr TypeItems kAirItems[] = {TypeItems::magnet,     TypeItems::xpoint,       TypeItems::key,
                                   TypeItems::mysteryBox, TypeItems::scoreBooster, TypeItems::hoverboard,
                                   TypeItems::jetpack,    TypeItems::hoverbike};

// Additive blending makes overlapping sparks brighter. One material serves all 19 effects (10 + 6
// + 3), so a change to it shows in each of them.
MaterialPtr SparkMaterial() {
    auto m = std::make_shared<Material>("Spark", Material::Shader::Particle);
    m->blend = Material::Blend::Additive;
    return m;
}

// A pooled effect: a PlayParticle whose first child carries a one-shot burst.
PlayParticle* Effect(const char* name, GameObject* parent, const MaterialPtr& material, const glm::vec4& a,
                     const glm::vec4& b, int burst, float speed, std::shared_ptr<const AudioClip> sound) {
    GameObject* root = GameObject::Create(name, parent);
    auto* play = root->AddComponent<PlayParticle>();
    play->audioPlay = std::move(sound);
    GameObject* child = GameObject::Create("Particles", root);
    auto* ps = child->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(material);
    // With no start on awake, no loop and a rate of zero, the system gives out only its burst, at
    // time 0 once it is started. The longest particle life is 0.5 s, the same as the duration, so
    // an effect is over in half a second.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, burst}};
    ps->shape = ParticleSystem::Shape::Sphere;
    ps->shapeRadius = 0.4f;
    // A range from half to full speed fills a cloud instead of a thin shell: the coin effect's 5.0
    // gives 2.5 to 5.0.
    ps->startSpeed = {speed * 0.5f, speed};
    ps->startLifetime = {0.25f, 0.5f};
    ps->startSize = {0.25f, 0.55f};
    ps->endSize = 0.1f;
    ps->endAlpha = 0.0f;
    ps->startColor = a;
    ps->startColor2 = b;
    ps->drag = 2.0f;
    // Sparks already in the air stay where they are when the effect's object moves.
    ps->simulationSpace = ParticleSystem::Space::World;
    root->SetActive(false);
    return play;
}

}  // namespace

void BuildAirStream(GameObject* poolOthers, HighItemsController* high) {
    // The kit is a local and is gone when this function returns, so nothing built here may keep a
    // reference to the kit itself.
    TrackKit kit;
    const SoundBank& bank = SoundBank::Shared();
    GameObject* coins = GameObject::Create("AirCoins", poolOthers);
    for (int i = 0; i < kAirCoins; ++i) {
        GameObject* coin = GameObject::Create("AirCoin", coins);
        auto* trigger = coin->AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        // The trigger reaches 0.15 past the coin's own radius, so a slight miss still touches it.
        trigger->radius = kCoinRadius + 0.15f;
        GameObject* model = MeshRenderer::CreateObject("Model", coin, kit.Coin(), kit.glow());
        auto* item = coin->AddComponent<ItemInformation>();
        item->typeItem = TypeItems::coin;
        item->heightItem = true;
        item->meshShow = model;
        item->speedRotate = kCoinSpin;
        coin->SetActive(false);
        high->listCoins.emplace_back(coin);
    }
    GameObject* items = GameObject::Create("AirItems", poolOthers);
    // listItems takes over the table's order, from magnet at 0 to hoverbike at 7, so the two
    // trampoline kinds stay at the end. There is one object per kind.
    for (TypeItems kind : kAirItems) {
        GameObject* go = GameObject::Create(std::string(TypeItemsName(kind)), items);
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = glm::vec3(kPickupTriggerSize);
        GameObject* model = MeshRenderer::CreateObject("Model", go, kit.PickupModel(kind), kit.paint());
        // Only the model is scaled. The trigger sits on the parent and the ring beside the model,
        // so both keep their own size.
        model->transform().localScale = glm::vec3(kPickupScale);
        MeshRenderer::CreateObject("Ring", go, kit.Ring(kind), kit.halo())->transform().localPosition = {0.0f, 0.0f, 0.6f};
        auto* item = go->AddComponent<ItemInformation>();
        item->typeItem = kind;
        item->heightItem = true;
        item->meshShow = model;
        item->speedRotate = kPickupSpin;
        go->SetActive(false);
        high->listItems.emplace_back(go);
    }
    GameObject* effects = GameObject::Create("Effects", poolOthers);
    const MaterialPtr spark = SparkMaterial();
    for (int i = 0; i < kCoinSparkles; ++i)
        high->listParCoins.emplace_back(Effect("CoinSparkle", effects, spark, kSparkPale, kCoinGold, 6, 1.5f, nullptr));
    for (int i = 0; i < kCoinEatEffects; ++i)
        high->listParEatCoins.emplace_back(
            Effect("EatCoin", effects, spark, kCoinGold, kSparkPale, 10, 5.0f, bank.Get(sounds::kEatCoin)));
    // Each kind's own pickup sound is the runner's to play; the burst is the same for all.
    for (int i = 0; i < kItemEatEffects; ++i)
        high->listParEatItems.emplace_back(Effect("EatItem", effects, spark, kWhite, kSparkBlue, 18, 7.0f, nullptr));
}

}  // namespace rl::content::track
