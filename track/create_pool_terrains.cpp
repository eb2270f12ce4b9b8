/*
 * Builds a pool of hidden piece instances for each scene from its list of codes. CallStart counts
 * the work, and BuildStep then makes one instance per call, gathering them in listTerrainNow until
 * the scene is complete and its list moves to listUseTerrain. FixedUpdate spreads the steps over
 * time, while BuildAll runs them in a loop; both share the same cursor, so BuildAll can finish a
 * build already under way.
 */
#include "track/create_pool_terrains.h"

#include "platform/debug/log.h"
#include "track/terrain_information.h"

namespace rl {

void CreatePoolTerrains::CallStart() {
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    totalObject = 0;
    listTerrainNow = {};
    listUseTerrain.clear();
    for (const ListCodeTerrain& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // Avoids dividing by zero: an empty catalogue counts as finished once started, and as 0 before
    // that.
    if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

TerrainInformation* CreatePoolTerrains::FindTemplate(std::string_view code) const {
    for (const Handle<GameObject>& t : listTypeTerrain) {
        GameObject* obj = t.get();
        if (!obj) continue;
        TerrainInformation* info = obj->GetComponent<TerrainInformation>();
        if (info && info->codeTerrain == code) return info;
    }
    return nullptr;
}

bool CreatePoolTerrains::BuildStep() {
    if (!mesStart || runTime >= totalObject) return false;
    // Scenes without codes add nothing; close them right away.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           indexJ >= static_cast<int>(listSceneTerrain[indexI].listTerrain.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        indexJ = 0;
        ++indexI;
    }
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return false;

    const ListCodeTerrain& scene = listSceneTerrain[indexI];
    const std::string& code = scene.listTerrain[indexJ];
    Handle<TerrainInformation> built;
    if (TerrainInformation* tmpl = FindTemplate(code)) {
        if (TerrainInformation* copy = Instantiate(tmpl, gameObject())) {
            // GetStart runs while the copy has not yet been hidden here; only then is it switched
            // off to wait in the pool.
            copy->GetStart();
            copy->gameObject()->SetActive(false);
            built = copy;
        }
    } else {
        Log::Error("track: no piece template for code \"" + code + "\" (scene " + std::to_string(indexI) + ")");
    }
    // Pushed even when no instance was made: the empty handle keeps later pieces at the position
    // of their code, and counting it lets the build reach totalObject.
    listTerrainNow.push_back(built);
    ++runTime;
    ++indexJ;
    // For scenes with 2, 0 and 1 codes, the second call closes scene 0, and the third first closes
    // the empty scene 1, then builds and closes scene 2.
    if (indexJ >= static_cast<int>(scene.listTerrain.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        indexJ = 0;
        ++indexI;
        // Trailing empty scenes still get their (empty) pool so indices stay aligned.
        while (runTime >= totalObject && indexI < static_cast<int>(listSceneTerrain.size()) &&
               listSceneTerrain[indexI].listTerrain.empty()) {
            listUseTerrain.emplace_back();
            ++indexI;
        }
    }
    return true;
}

void CreatePoolTerrains::BuildAll() {
    if (!mesStart) CallStart();
    while (BuildStep()) {
    }
}

void CreatePoolTerrains::FixedUpdate() {
    if (mesStart && runTime < totalObject) BuildStep();
}

void CreatePoolTerrains::RemapRefs(const RefRemapper& r) {
    r(listTypeTerrain);
    r(listTerrainNow);
    for (ListUseTerrain& use : listUseTerrain) r(use.listTerrain);
}

}  // namespace rl
