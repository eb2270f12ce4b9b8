#pragma once
// The built pool of one track scene: entry j is the instance of code j of that scene.
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace rl {

class TerrainInformation;

class ListUseTerrain {
public:
    ListUseTerrain() = default;
    // Keeps the given list itself (moved in); the pool builder starts a fresh one per scene.
    explicit ListUseTerrain(std::vector<Handle<TerrainInformation>> listTerrain)
        : listTerrain(std::move(listTerrain)) {}

    // Pieces by their TerrainInformation; an entry is empty when its code had no template.
    std::vector<Handle<TerrainInformation>> listTerrain;
};

}  // namespace rl
