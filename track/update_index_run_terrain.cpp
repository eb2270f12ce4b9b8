// The hub's save of the track position lives with the track, which computes it.
#include "core/modules.h"
#include "platform/core/random.h"
#include "track/terrain_controller.h"

namespace rl {

void Modules::UpdateIndexRunTerrain() {
    TerrainController* controller = TerrainController::Find();
    if (!controller) return;
    const glm::vec4 point = controller->GetPointRunTerrain();
    const int scene = RoundToInt(point.x);
    const int first = RoundToInt(point.y);
    // No piece before the oldest one lets the menu show the runner: keep the previous position.
    if (first < 0) return;
    indexTypeTerrain = scene;
    indexRunTerrain = first;
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    listCodeTerrain = controller->listCodeTerrain;
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

}  // namespace rl
