/*
 * Creates the root objects that survive scene changes and fills them with sounds, icons, track
 * pieces, heroes and hoverboards. Making a root and filling it are separate steps for the resource
 * list and the track pool, so a caller can spread the heavy work over frames, while
 * EnsureKeptObjects does whatever is absent in one go. Filling the pool also records its catalogue
 * in a static, which ConfigureTrack later hands to a track controller, so the pool must be filled
 * first.
 */
#include "content/scenes/kept_objects.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ads/notifications/call_notifications.h"
#include "content/audio/sound_bank.h"
#include "content/audio/sound_names.h"
#include "content/dialogs/settings_dialog.h"
#include "content/heroes/hero_template.h"
#include "content/items/item_templates.h"
#include "content/missions/mission_resources.h"
#include "content/scenes/scene_tuning.h"
#include "content/ui/icon_painter.h"
#include "content/track/air_stream.h"
#include "core/list_resources_game.h"
#include "core/modules.h"
#include "online/get_country_player.h"
#include "online/load_list_enemy.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/debug/log.h"
#include "progression/list_character_use.h"
#include "track/create_pool_terrains.h"
#include "track/high_items_controller.h"
#include "track/terrain_controller.h"
#include "track/track_data_check.h"

namespace rl::content::scenes {
namespace {

// The scene lists of the catalogue the live pool was filled with.
struct FilledCatalogue {
    // Remembers which pool the catalogue belongs to; ConfigureTrack compares it with the current
    // pool before using the lists.
    Handle<GameObject> pool;
    track::TrackCatalogue catalogue;
};
// One record for the whole process, made on first use. Filling another pool overwrites it, so only
// the latest catalogue is kept.
FilledCatalogue& Filled() {
    static FilledCatalogue filled;
    return filled;
}

GameObject* KeptRoot(const char* name) {
    GameObject* root = GameObject::Create(name);
    DontDestroyOnLoad(root);
    return root;
}

}  // namespace

// Makes the components and the sound players only; clips, icons and flags arrive through
// FillListResources.
ListResourcesGame* BuildListResources() {
    GameObject* root = KeptRoot("ListResources");
    auto* list = root->AddComponent<ListResourcesGame>();
    root->AddComponent<LoadListEnemy>();  // the run reset's "CallStart" loads the opponents
    root->AddComponent<GetCountryPlayer>();  // the country code, once per start of the game
    root->AddComponent<CallNotifications>();  // the come-back reminder, once per start of the game
    for (int i = 0; i < kSoundPlayers; ++i) {
        GameObject* player = GameObject::Create("AudioSource" + std::to_string(i), root);
        list->audioSource.emplace_back(player->AddComponent<AudioSource>());
    }
    return list;
}

// The icon list is cleared before it is appended to, so a second fill does not double its entries.
// The clip fields are plain assignments and are simply replaced.
void FillListResources(ListResourcesGame& list) {
    // Timer-bar icons in the runner's order: hoverboard, sneakers, magnet, jetpack, multiplier, hoverbike.
    list.listIconItem.clear();
    for (const char* icon : {"hoverboard", "sneaker", "magnet", "jetpack", "multiplier", "hoverbike"})
        list.listIconItem.push_back(ui::IconSprite(icon).texture);
    missions::FillMissionResources(list);
    list.listIconLang = dialogs::PaintLanguageFlags();
    const SoundBank& bank = SoundBank::Shared();
    namespace s = sounds;
    list.audioBackgrond = bank.Get(s::kMusicMain);
    list.audioRoadBonus = bank.Get(s::kMusicBonusRoad);
    list.audioButton = bank.Get(s::kButton);
    list.audioTapPlay = bank.Get(s::kTapPlay);
    list.audioOpenBox = bank.Get(s::kOpenBox);
    list.audioSwipeMove = bank.Get(s::kSwipeMove);
    list.audioSwipeUp = bank.Get(s::kJump);
    list.audioSwipeDown = bank.Get(s::kRoll);
    // Some field names differ from the sound they hold: this one takes the hoverboard sound,
    // audioRocket the jetpack and audioCable the hoverbike.
    list.audioUpSkis = bank.Get(s::kHoverboardOn);
    list.audioCollider = bank.Get(s::kStumble);
    list.audioColliderDie = bank.Get(s::kCrash);
    list.audioSurprise = bank.Get(s::kSurprise);
    list.audioShowMessage = bank.Get(s::kDialogOpen);
    list.audioRocket = bank.Get(s::kJetpack);
    list.audioCable = bank.Get(s::kHoverbike);
    list.audioTrapoline = bank.Get(s::kTrampoline);
    list.audioBrokenGlass = bank.Get(s::kBrokenGlass);
    list.audioParReborn = bank.Get(s::kRevive);
    list.audioParColSkis = bank.Get(s::kHoverboardBreak);
    list.audioBonusText = bank.Get(s::kBonusText);
    list.audioEatBonusBox = bank.Get(s::kEatBonusBox);
    list.audioPoStart = bank.Get(s::kPursuerStart);
    list.audioPoNear = bank.Get(s::kPursuerNear);
    list.audioPoFar = bank.Get(s::kPursuerFar);
}

GameObject* BuildPoolTerrains() {
    GameObject* root = KeptRoot("PoolTerrains");
    root->AddComponent<CreatePoolTerrains>();
    // FillPoolTerrains looks this child up by name, so the two strings must stay equal. Being
    // inactive, it keeps the templates built under it inactive in the scene too.
    GameObject::Create("Templates", root)->SetActive(false);
    return root;
}

// A null root, or one without the pool component or the "Templates" child, makes this return early
// and leaves the recorded catalogue as it was.
void FillPoolTerrains(GameObject* poolRoot) {
    CreatePoolTerrains* pool = poolRoot ? poolRoot->GetComponent<CreatePoolTerrains>() : nullptr;
    GameObject* holder = poolRoot ? poolRoot->FindChildPath("Templates") : nullptr;
    if (!pool || !holder) return;
    FilledCatalogue& filled = Filled();
    filled.catalogue = track::BuildTrackCatalogue(holder, pool);
    filled.pool = poolRoot;
}

GameObject* BuildPoolOthers() {
    GameObject* root = KeptRoot("PoolOthers");
    track::BuildAirStream(root, root->AddComponent<HighItemsController>());
    return root;
}

// HandOver has to come last, once both lists are filled. A hero code that yields no template is
// skipped, so positions in listHeroUse can differ from positions in HeroCodes.
GameObject* BuildListCharacters() {
    GameObject* root = KeptRoot("ListCharacters");
    GameObject* templates = GameObject::Create("Templates", root);
    templates->SetActive(false);
    auto* list = root->AddComponent<ListCharacterUse>();
    for (const std::string& code : heroes::HeroCodes())
        if (GameObject* hero = heroes::BuildHeroTemplate(code, templates)) list->listHeroUse.emplace_back(hero);
    for (const std::string& code : items::RideHoverboardCodes())
        list->listSkisUse.emplace_back(items::BuildRideHoverboard(code, templates));
    list->HandOver();
    return root;
}

// Each part has its own check, so calling this again builds only what Modules still lacks.
void EnsureKeptObjects() {
    if (!Modules::listResources) {
        ListResourcesGame* list = BuildListResources();
        FillListResources(*list);
        Modules::listResources = list->gameObject();
        list->HandOver();
    }
    if (!Modules::poolTerrains) {
        GameObject* root = BuildPoolTerrains();
        FillPoolTerrains(root);
        // The templates must be in place before this point, since the pool builds its pieces from
        // them.
        if (auto* pool = root->GetComponent<CreatePoolTerrains>()) {
            pool->CallStart();
            pool->BuildAll();
        }
        Modules::poolTerrains = root;
    }
    if (!Modules::poolOthers) Modules::poolOthers = BuildPoolOthers();
    // A list with entries is not enough: at least one handle must still be set, otherwise the
    // characters are built again.
    bool heroes = false;
    for (const Handle<GameObject>& h : Modules::listHeroUse) heroes = heroes || h;
    if (!heroes) BuildListCharacters();
}

// Does nothing if no pool was filled or if Modules now holds a different one, because the recorded
// scene lists would not belong to it. The controller then keeps the values it had.
void ConfigureTrack(TerrainController& controller) {
    FilledCatalogue& filled = Filled();
    if (!filled.pool || filled.pool.get() != Modules::poolTerrains.get()) return;
    track::ConfigureTerrainController(filled.catalogue, controller);
    // Broken track data is a build fault: say every rule it breaks and stop before anyone plays it.
    if (const CreatePoolTerrains* pool = filled.pool->GetComponent<CreatePoolTerrains>()) {
        // Validation runs after the controller is configured because it examines the pool and the
        // controller together. Every error is logged before the process exits with a non-zero
        // status.
        const std::vector<std::string> errors = TrackDataCheck::Validate(*pool, controller);
        if (!errors.empty()) {
            for (const std::string& e : errors) Log::Error("track data: " + e);
            std::fprintf(stderr, "rushline: the track data breaks %zu rule(s); see the lines above\n", errors.size());
            std::exit(70);
        }
    }
}

}  // namespace rl::content::scenes
