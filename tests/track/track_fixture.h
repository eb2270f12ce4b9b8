/*
 * Builds a small track from short piece descriptions and steps it frame by frame, so that tests
 * can compare the laid chain by code and by z. Build turns the descriptions into templates, fills
 * the pool from them and then attaches the controller. It does not lay the chain: a test first
 * sets the saved position or other Modules values, then calls ResetTerrain, and only then reads
 * Shown or ShownZ. The world and Modules are global, so a new Build needs a new SetUp before it.
 */
#pragma once
// A fresh world with a small hand-built track: a few plain pieces (codes and lengths chosen per
// test), the pool built at once, a TerrainController on "MainCamera", the hub at its defaults
// (tutorial done) and an empty in-memory store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "platform/core/world.h"
#include "platform/device/device_identifier.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"
#include "track/barrier_controller.h"
#include "track/create_pool_terrains.h"
#include "track/item_information.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"
#include "track/track_hooks.h"

namespace rl::testing {

// Tests fill this by position, often with the code alone, so the order of the fields matters. The
// defaults give a 30-unit piece that has no substitutes and allows the menu.
struct PieceSpec {
    std::string code;
    float length = 30.0f;
    std::vector<std::string> subs = {};
    int percentRan = 0;
    bool supportMenu = true;
};

class TrackTest : public ::testing::Test {
protected:
    // Some tests call this again for each case of a loop, so it clears the state itself and does
    // not count on TearDown having run.
    void SetUp() override {
        World::Reset();
        KeyValueStore::UseMemory();
        Modules::Reset();
        // A fixed identifier, set before the key is derived from it, gives the save code the same
        // key on every machine.
        DeviceIdentifier::SetOverride("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
        SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());
        TrackHooks::Clear();
        Modules::gameGuide = "NO";
        // A fixed seed makes the random draws repeat from run to run.
        World::Get().random.Seed(1234);
        templates = GameObject::Create("Templates");
        templates->SetActive(false);
    }
    void TearDown() override {
        World::Reset();
        TrackHooks::Clear();
        DeviceIdentifier::ClearOverride();
    }

    // A piece template with empty display/alternative holders.
    TerrainInformation* MakePiece(const PieceSpec& spec) {
        GameObject* obj = GameObject::Create("Piece" + spec.code, templates);
        auto* info = obj->AddComponent<TerrainInformation>();
        info->codeTerrain = spec.code;
        info->lengthTerrain = spec.length;
        info->listTerrainRan = spec.subs;
        info->percentRan = spec.percentRan;
        info->supportMenu = spec.supportMenu;
        info->containDisplays = GameObject::Create("Displays", obj);
        info->containInsteads = GameObject::Create("Insteads", obj);
        return info;
    }

    // Pool and controller for these templates and scenes; normal scenes by default all of them.
    void Build(const std::vector<PieceSpec>& pieces, const std::vector<std::vector<std::string>>& scenes,
               std::vector<int> normals = {}, std::vector<int> bonus = {}, int maxFront = 4, int maxBack = 4) {
        for (const PieceSpec& p : pieces) MakePiece(p);
        // The default takes in every scene, so a test with a bonus scene has to pass both index
        // lists.
        if (normals.empty())
            for (int i = 0; i < static_cast<int>(scenes.size()); ++i) normals.push_back(i);
        GameObject* poolObj = GameObject::Create("PoolTerrains");
        pool = poolObj->AddComponent<CreatePoolTerrains>();
        // Takes all children of the holder in the order they were made. A second Build without
        // SetUp would list the earlier pieces again.
        for (size_t i = 0; i < templates->childCount(); ++i) pool->listTypeTerrain.emplace_back(templates->child(i));
        for (const auto& codes : scenes) pool->listSceneTerrain.emplace_back(codes);
        pool->BuildAll();
        Modules::poolTerrains = poolObj;
        World::BuildScope scope;
        GameObject* cam = GameObject::Create("MainCamera");
        tc = cam->AddComponent<TerrainController>();
        tc->listIndexScenesNormal = normals;
        tc->listIndexScenesBonus = bonus;
        tc->maxShowTerrainFront = maxFront;
        tc->maxShowTerrainBack = maxBack;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // A dead handle shows as "?" and keeps its place. ShownZ has no such guard and needs every
        // piece alive.
        for (const auto& h : tc->listShowTerrain) out.push_back(h ? h->codeTerrain : "?");
        return out;
    }
    std::vector<float> ShownZ() const {
        std::vector<float> out;
        for (const auto& h : tc->listShowTerrain) out.push_back(h->transform().position().z);
        return out;
    }
    static void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) World::Get().Frame(dt);
    }
    // Runs frames in play until `count` more pieces have been laid; returns their codes.
    std::vector<std::string> RunUntilLaid(int count, int maxFrames = 200000) {
        std::vector<std::string> laid;
        auto newestNow = [&]() -> const TerrainInformation* {
            return tc->listShowTerrain.empty() ? nullptr : tc->listShowTerrain.back().get();
        };
        const TerrainInformation* newest = newestNow();
        for (int f = 0; f < maxFrames && static_cast<int>(laid.size()) < count; ++f) {
            World::Get().Frame(0.02);
            const TerrainInformation* now = newestNow();
            // A new piece is noticed by a change of the last pointer, so two pieces laid within
            // one frame would count as one. At numEditSpeed 60 and speedGame 1 a frame moves 1.2
            // units, far less than a 30-unit piece. The old pointer is compared but not followed.
            if (now && now != newest) laid.push_back(now->codeTerrain);
            newest = now;
        }
        // Holds fewer than count codes when the frames run out first. The bonus road test uses
        // this: it asks for ten and expects three.
        return laid;
    }

    GameObject* templates = nullptr;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* tc = nullptr;
};

}  // namespace rl::testing
