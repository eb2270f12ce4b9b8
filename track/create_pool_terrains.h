#pragma once
// The pool of every track-piece instance the game uses, built during loading one instance per
// physics step. Lives on the pool object (`poolTerrains` of Modules), which is kept across the
// switch to the game scene; the instances are its children and are never destroyed.
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "track/list_code_terrain.h"
#include "track/list_use_terrain.h"

namespace rl {

class TerrainInformation;

class CreatePoolTerrains : public Behaviour<CreatePoolTerrains> {
public:
    // Catalogue: piece templates, each carrying a TerrainInformation (templates are not owned).
    std::vector<Handle<GameObject>> listTypeTerrain;
    // Every track scene (normal and bonus), numbered by position.
    std::vector<ListCodeTerrain> listSceneTerrain;
    // Built pools, same index as listSceneTerrain.
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;  // instances to build: the sum of all scenes' code counts
    int runTime = 0;      // instances built so far
    bool mesStart = false;
    int indexI = 0;  // scene of the next instance
    int indexJ = 0;  // code position of the next instance
    std::vector<Handle<TerrainInformation>> listTerrainNow;  // instances of the scene being built

    // Starts building: one instance per physics step from now on.
    void CallStart();
    // Built / total, 0..1 (1 when there is nothing to build).
    float GetPercent() const;
    // Builds the next instance now; false when there is nothing left (or CallStart was not called).
    bool BuildStep();
    // Builds every remaining instance at once (tools, tests, benchmarks).
    void BuildAll();
    // True once every instance exists.
    bool isDone() const { return mesStart && runTime >= totalObject; }

    // First template whose codeTerrain is `code`, or null.
    TerrainInformation* FindTemplate(std::string_view code) const;

    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override;
};

}  // namespace rl
