/*
 * Builds the pieces and the scenes that use them, copies both into the pool, and sorts the scene
 * numbers into normal and bonus lists. Positions tie it all together: a scene number is an index
 * into the pool's listSceneTerrain, and the controller is later given those same numbers.
 */
#include "content/track/track_catalogue.h"

#include <set>
#include <stdexcept>

#include "content/audio/sound_bank.h"
#include "content/audio/sound_names.h"
#include "content/track/piece_shelf.h"
#include "content/track/track_kit.h"
#include "platform/core/game_object.h"
#include "track/create_pool_terrains.h"
#include "track/list_code_terrain.h"
#include "track/terrain_controller.h"

namespace rl::content::track {

TrackCatalogue BuildTrackCatalogue(GameObject* holder, CreatePoolTerrains* pool) {
    if (!holder || !pool) throw std::invalid_argument("track catalogue: needs a holder and a pool");
    holder->SetActive(false);
    TrackKit kit;
    PieceShelf shelf(kit, holder, SoundBank::Shared().Get(sounds::kHorn));

    TrackCatalogue catalogue;
    catalogue.scenes = BuildTrackScenes(shelf);
    // Read only after the scenes are built, since that step is handed the shelf; the shelf and kit
    // are local, so the catalogue keeps its own copies.
    catalogue.pieces = shelf.descriptors();
    catalogue.templates = shelf.templates();

    std::set<std::string> known;
    for (const PieceDescriptor& d : catalogue.pieces) known.insert(d.code);
    // Clearing first makes a second build replace the pool's entries instead of adding to them.
    pool->listTypeTerrain.clear();
    for (GameObject* t : catalogue.templates) pool->listTypeTerrain.emplace_back(t);
    pool->listSceneTerrain.clear();
    // Scenes in the order normal, bonus, normal give normalScenes {0, 2} and bonusScenes {1}.
    for (size_t i = 0; i < catalogue.scenes.size(); ++i) {
        const TrackScene& scene = catalogue.scenes[i];
        for (const std::string& code : scene.codes)
            if (!known.count(code)) throw std::invalid_argument("track scene " + scene.name + ": no piece " + code);
        pool->listSceneTerrain.emplace_back(scene.codes);
        (scene.bonus ? catalogue.bonusScenes : catalogue.normalScenes).push_back(static_cast<int>(i));
    }
    return catalogue;
}

void ConfigureTerrainController(const TrackCatalogue& catalogue, TerrainController& controller) {
    controller.listIndexScenesNormal = catalogue.normalScenes;
    controller.listIndexScenesBonus = catalogue.bonusScenes;
    controller.numEditSpeed = kTrackSpeedPerGameSpeed;
    controller.maxShowTerrainFront = controller.originMaxShowFront = 4;
    controller.maxShowTerrainBack = controller.originMaxShowBack = 4;
    controller.destanShowMore = 15.0f;
}

TrackFixture BuildFixtureCatalogue() {
    // The fixture only points at the objects made here; they are not destroyed when it goes out of
    // scope.
    TrackFixture f;
    f.root = GameObject::Create("PoolTerrains");
    f.root->dontDestroyOnLoad = true;
    f.pool = f.root->AddComponent<CreatePoolTerrains>();
    f.holder = GameObject::Create("Templates", f.root);
    f.catalogue = BuildTrackCatalogue(f.holder, f.pool);
    return f;
}

}  // namespace rl::content::track
