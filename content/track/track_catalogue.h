#pragma once
// The track's game data: every piece template and the scenes made of them, set up on the pool
// (CreatePoolTerrains) the loading screen builds, plus the values the track controller needs.
#include <string>
#include <vector>

#include "content/track/piece_descriptor.h"
#include "content/track/track_scenes.h"

namespace rl {
class GameObject;
class CreatePoolTerrains;
class TerrainController;
}  // namespace rl

namespace rl::content::track {

struct TrackCatalogue {
    std::vector<TrackScene> scenes;         // same order as the pool's listSceneTerrain
    std::vector<int> normalScenes;          // scene numbers for ordinary running (the first starts a new game)
    std::vector<int> bonusScenes;           // scene numbers for the bonus road
    std::vector<PieceDescriptor> pieces;    // same order as the pool's listTypeTerrain
    std::vector<GameObject*> templates;     // the templates, children of the holder
};

// Builds every piece template under `holder` (deactivated, so templates never run) and fills
// `pool`'s listTypeTerrain and listSceneTerrain. Throws std::invalid_argument on broken data.
TrackCatalogue BuildTrackCatalogue(GameObject* holder, CreatePoolTerrains* pool);

// Gives the track controller the catalogue's scene numbers and the speed and window that the
// pieces are laid out for.
void ConfigureTerrainController(const TrackCatalogue& catalogue, TerrainController& controller);

// A ready pool for tools, tests and benchmarks: a root "PoolTerrains" (kept across scenes) with
// the pool component and an inactive "Templates" holder carrying the real catalogue. The pool is
// not built yet (CallStart, then one instance per physics step, or BuildAll).
struct TrackFixture {
    GameObject* root = nullptr;
    GameObject* holder = nullptr;
    CreatePoolTerrains* pool = nullptr;
    TrackCatalogue catalogue;
};
TrackFixture BuildFixtureCatalogue();

}  // namespace rl::content::track
