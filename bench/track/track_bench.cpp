// One frame of a normal run with the piece chain full: the chain moving, pieces recycled and
// their obstacles and pickups re-rolled, obstacles and coins stepping, and the physics of the
// pieces' colliders. Reports µs per frame and heap allocations per frame in steady play (every
// malloc counts: C++, Bullet and the C libraries alike), with hand-built pieces (with and without colliders) and with
// the game's own track content.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/track/track_catalogue.h"
#include "core/modules.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "tests/support/counting_alloc.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/create_pool_terrains.h"
#include "track/item_information.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

namespace rl {
namespace {

constexpr double kFrame = 1.0 / 60.0;

enum class Pieces { Fixture, FixtureNoColliders, Content };

// Small hand-built pieces: ground, four obstacles (one a moving train), two coin lines and an
// alternative coin group per piece; optionally without any collider, to tell the track's own
// cost from the physics layer's.
CreatePoolTerrains* BuildFixturePool(TerrainController& tc, bool colliders) {
    GameObject* root = GameObject::Create("PoolTerrains");
    auto* pool = root->AddComponent<CreatePoolTerrains>();
    GameObject* holder = GameObject::Create("Templates", root);
    holder->SetActive(false);
    std::vector<std::string> codes;
    for (int p = 0; p < 12; ++p) {
        const std::string code = "F" + std::to_string(p);
        codes.push_back(code);
        GameObject* obj = GameObject::Create("Piece" + code, holder);
        auto* info = obj->AddComponent<TerrainInformation>();
        info->codeTerrain = code;
        info->lengthTerrain = 60.0f;
        if (p % 3 == 0) {
            info->listTerrainRan = {"F" + std::to_string((p + 6) % 12)};
            info->percentRan = 30;
        }
        GameObject* ground = GameObject::Create("Ground", obj);
        ground->SetLayerName("ZQR-Terrain");
        if (colliders) ground->AddComponent<BoxCollider>()->size = {15.0f, 1.0f, 60.0f};
        info->containDisplays = GameObject::Create("Displays", obj);
        info->containInsteads = GameObject::Create("Insteads", obj);
        info->coinDisplays = GameObject::Create("Coins", obj);
        for (int b = 0; b < 4; ++b) {
            GameObject* o = GameObject::Create("Barrier", info->containDisplays.get());
            o->SetLayerName("ZQR-Barrier");
            o->transform().localPosition = {5.0f * (b % 3 - 1), 1.0f, -20.0f + 12.0f * b};
            if (colliders) o->AddComponent<BoxCollider>()->size = {4.0f, 2.0f, b == 3 ? 30.0f : 1.0f};
            o->AddComponent<BarrierInformation>();
            auto* c = o->AddComponent<BarrierController>();
            c->lengthBarrier = b == 3 ? 30.0f : 1.0f;
            c->speedMove = b == 3 ? -0.3f : 0.0f;
            c->percentShow = 80;
        }
        auto coinLine = [colliders](GameObject* parent, float x) {
            GameObject* line = GameObject::Create("Line", parent);
            for (int i = 0; i < 6; ++i) {
                GameObject* coin = GameObject::Create("Coin", line);
                coin->transform().localPosition = {x, 1.0f, -25.0f + 8.0f * i};
                GameObject::Create("Model", coin);
                if (colliders) coin->AddComponent<SphereCollider>()->isTrigger = true;
                coin->AddComponent<ItemInformation>();
            }
            return line;
        };
        coinLine(info->coinDisplays.get(), 5.0f);
        coinLine(info->coinDisplays.get(), -5.0f);
        GameObject* alt = coinLine(info->containInsteads.get(), 0.0f);
        alt->SetActive(false);
        info->containDisplays->child(0)->GetComponent<BarrierController>()->objectOther = alt;
        pool->listTypeTerrain.emplace_back(obj);
    }
    std::vector<std::string> other(codes.rbegin(), codes.rend());
    pool->listSceneTerrain = {ListCodeTerrain(codes), ListCodeTerrain(other)};
    tc.listIndexScenesNormal = {0, 1};
    tc.numEditSpeed = 38.5f;
    return pool;
}

// A world in steady play: pool built, chain laid, a few hundred frames run so every piece has
// been laid and every buffer has grown to its working size.
TerrainController* SetUpRun(Pieces pieces) {
    World::Reset();
    Modules::Reset();
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::menu;
    PhysicsWorld::Get();
    TerrainController* tc = nullptr;
    CreatePoolTerrains* pool = nullptr;
    {
        World::BuildScope scope;  // the controller takes its set-up values before it wakes
        tc = GameObject::Create("MainCamera")->AddComponent<TerrainController>();
        if (pieces == Pieces::Content) {
            content::track::TrackFixture f = content::track::BuildFixtureCatalogue();
            pool = f.pool;
            content::track::ConfigureTerrainController(f.catalogue, *tc);
        } else {
            pool = BuildFixturePool(*tc, pieces == Pieces::Fixture);
        }
    }
    pool->BuildAll();
    Modules::poolTerrains = pool->gameObject();
    return tc;
}

void RunFrames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame(kFrame);
}

void TrackFrame(benchmark::State& state, Pieces pieces) {
    TerrainController* tc = SetUpRun(pieces);
    RunFrames(1);
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    Modules::totalScoreNow = 1e9f;
    RunFrames(3000);  // 50 s: every piece laid at least once

    testing::allocations = 0;
    for (auto _ : state) {
        // Counted inside the frame only, so the benchmark library's own allocations stay out.
        testing::countAllocations = true;
        World::Get().Frame(kFrame);
        testing::countAllocations = false;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(testing::allocations.load()) / frames;
    state.counters["pieces_shown"] = static_cast<double>(tc->listShowTerrain.size());
    World::Reset();
}

void BM_TrackFrameFixture(benchmark::State& state) {
    TrackFrame(state, Pieces::Fixture);
}
void BM_TrackFrameFixtureNoColliders(benchmark::State& state) {
    TrackFrame(state, Pieces::FixtureNoColliders);
}
void BM_TrackFrameContent(benchmark::State& state) {
    TrackFrame(state, Pieces::Content);
}

// A fixed count of frames (100 s of play) so every run recycles the same number of pieces.
BENCHMARK(BM_TrackFrameFixture)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_TrackFrameFixtureNoColliders)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_TrackFrameContent)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace rl
