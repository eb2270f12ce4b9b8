// The real track catalogue: enough pieces and scenes, the track's own data check passes, the
// descriptors the fairness rules read match the colliders actually built, the pool builds one
// instance per physics step, and a fast run streams through every piece of a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/track/air_stream.h"
#include "content/track/track_catalogue.h"
#include "content/track/track_tuning.h"
#include "core/modules.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/bonus_road_down.h"
#include "track/create_pool_terrains.h"
#include "track/high_items_controller.h"
#include "track/item_information.h"
#include "track/play_particle.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"
#include "track/track_data_check.h"
#include "track/track_hooks.h"

namespace rl::content::track {
namespace {

// Checks the real track catalogue from its templates up to a moving run. SetUp clears the shared
// state and builds the catalogue fixture, which supplies the templates, their descriptors, the
// scenes and the pool. Some tests only read the templates, while others let the pool build its
// instances or add a terrain controller through MakeController and step the world frame by frame.
// The air stream test at the end stands apart from the fixture and resets the world itself.
class TrackCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Modules::Reset();
        TrackHooks::Clear();
        Modules::gameGuide = "NO";
        // A fixed seed makes the random draws the same on every run, so a failure can be repeated.
        World::Get().random.Seed(77);
        // Comes last, because the resets above would wipe out what it builds.
        fixture = BuildFixtureCatalogue();
    }
    void TearDown() override {
        World::Reset();
        Modules::Reset();
    }

    // Puts the controller on a new camera object and fills it from the catalogue. The object owns
    // the controller, so the pointer must not be used after World::Reset.
    TerrainController* MakeController() {
        World::BuildScope scope;
        GameObject* cam = GameObject::Create("MainCamera");
        auto* tc = cam->AddComponent<TerrainController>();
        ConfigureTerrainController(fixture.catalogue, *tc);
        return tc;
    }

    // Returns the first scene that lists the code, or null if none does. The pointer leads into
    // the fixture and is valid only as long as the fixture is unchanged.
    const TrackScene* SceneOf(const std::string& code) const {
        for (const TrackScene& s : fixture.catalogue.scenes)
            if (std::find(s.codes.begin(), s.codes.end(), code) != s.codes.end()) return &s;
        return nullptr;
    }

    TrackFixture fixture;
};

TEST_F(TrackCatalogueTest, HasEnoughPiecesScenesAndEveryPickupKind) {
    const TrackCatalogue& c = fixture.catalogue;
    EXPECT_GE(c.templates.size(), 30u);
    EXPECT_GE(c.normalScenes.size(), 3u);
    EXPECT_GE(c.bonusScenes.size(), 2u);
    EXPECT_FALSE(fixture.holder->activeSelf()) << "templates must never run";

    std::set<TypeItems> kinds;
    int withSubstitutes = 0, withAlternatives = 0;
    for (GameObject* t : c.templates) {
        const TerrainInformation* info = t->GetComponent<TerrainInformation>();
        ASSERT_NE(info, nullptr) << t->name;
        EXPECT_GE(info->lengthTerrain, kPieceMinLength) << info->codeTerrain;
        EXPECT_LE(info->lengthTerrain, kPieceMaxLength) << info->codeTerrain;
        ASSERT_NE(SceneOf(info->codeTerrain), nullptr) << info->codeTerrain << " is in no scene";
        // Adds a true or false as 1 or 0: a piece counts only if it has substitutes and a chance
        // above 0 of using them.
        withSubstitutes += !info->listTerrainRan.empty() && info->percentRan > 0;
        // The sum is taken before the comparison, so a piece with 2 and 3 alternatives adds 1, not
        // 5.
        withAlternatives += info->containInsteads->childCount() + info->coinInsteads->childCount() > 0;
        std::vector<ItemInformation*> items;
        // The true asks for inactive objects as well; the templates sit under a holder that is
        // switched off.
        t->GetComponentsInChildren(items, true);
        for (const ItemInformation* item : items) kinds.insert(item->typeItem);
    }
    // Walks the whole range of kinds, so a new one fails here until some piece places it.
    for (int k = 0; k < kTypeItemsCount; ++k)
        EXPECT_TRUE(kinds.count(static_cast<TypeItems>(k))) << TypeItemsName(static_cast<TypeItems>(k)) << " is never placed";
    EXPECT_GE(withSubstitutes, 3);
    EXPECT_GE(withAlternatives, 10);

    // A new game starts on the first piece of the first normal scene, standing in the menu.
    for (int s : c.normalScenes) {
        const std::string& first = c.scenes[static_cast<size_t>(s)].codes.front();
        EXPECT_TRUE(fixture.pool->FindTemplate(first)->supportMenu) << first;
    }
    // Bonus roads sag under the runner and end with bonus boxes.
    for (int s : c.bonusScenes) {
        const TrackScene& scene = c.scenes[static_cast<size_t>(s)];
        int sections = 0, boxes = 0;
        for (const std::string& code : scene.codes) {
            GameObject* piece = fixture.pool->FindTemplate(code)->gameObject();
            std::vector<BonusRoadDown*> road;
            piece->GetComponentsInChildren(road, true);
            // Each road section must name its own object as parentTran.
            for (const BonusRoadDown* r : road) EXPECT_EQ(r->parentTran.get(), r->gameObject());
            sections += static_cast<int>(road.size());
            std::vector<ItemInformation*> items;
            piece->GetComponentsInChildren(items, true);
            for (const ItemInformation* item : items) boxes += item->typeItem == TypeItems::boxBonus;
        }
        // Counted over the whole scene, so a single piece without road or boxes is fine.
        EXPECT_GT(sections, 0) << scene.name;
        EXPECT_GE(boxes, 1) << scene.name;
    }
}

TEST_F(TrackCatalogueTest, TheTracksDataCheckPasses) {
    TerrainController* tc = MakeController();
    const std::vector<std::string> errors = TrackDataCheck::Validate(*fixture.pool, *tc);
    // Reports each error as a failure of its own, so one run shows them all.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    EXPECT_TRUE(errors.empty());
}

// Each obstacle collider lies inside a descriptor stretch of its own lane (or is a lane divider, or a
// wall beside the track), so the fairness checks see everything the runner can hit.
TEST_F(TrackCatalogueTest, DescriptorsCoverEveryObstacleCollider) {
    const int barrierLayer = Layers::NameToLayer("ZQR-Barrier");
    const int terrainLayer = Layers::NameToLayer("ZQR-Terrain");
    for (size_t i = 0; i < fixture.catalogue.templates.size(); ++i) {
        GameObject* piece = fixture.catalogue.templates[i];
        // Templates and descriptors are parallel lists: entry i of one describes entry i of the
        // other.
        const PieceDescriptor& d = fixture.catalogue.pieces[i];
        // Colliders are measured from the middle of the piece, descriptors from its near end. In a
        // piece of length 60, a collider from z -10 to -5 therefore covers 20 to 25.
        const float half = d.length * 0.5f;
        std::vector<Collider*> colliders;
        piece->GetComponentsInChildren(colliders, true);
        for (const Collider* col : colliders) {
            const GameObject* obj = col->gameObject();
            const BarrierInformation* info = obj->GetComponent<BarrierInformation>();
            // A trigger does not block the runner, so it needs no descriptor, but it must be a
            // pickup.
            if (col->isTrigger) {
                EXPECT_NE(obj->GetComponent<ItemInformation>(), nullptr) << d.code << " " << obj->name;
                continue;
            }
            // Something solid without obstacle information may only be ground.
            if (!info) {
                EXPECT_EQ(obj->layer(), terrainLayer) << d.code << " " << obj->name << ": solid, no obstacle, not ground";
                continue;
            }
            EXPECT_EQ(obj->layer(), barrierLayer) << d.code << " " << obj->name;
            // These are the walls beside the track, which no descriptor lists. They have to be
            // sorted out before the divider check, since they carry the same wall flags.
            if (info->neverDestroy) {
                EXPECT_TRUE(info->isWallLeft || info->isWallRight) << d.code << " " << obj->name;
                continue;
            }
            const Bounds b = col->bounds();
            const float dNear = b.min().z + half, dFar = b.max().z + half;
            const float x = (b.min().x + b.max().x) * 0.5f;
            if (info->isWallLeft || info->isWallRight) {
                // A divider stands between two lanes, so it is looked for half a lane width beyond
                // the centre of its left lane, and it must lie within the stretch almost exactly.
                const bool covered = std::any_of(d.dividers.begin(), d.dividers.end(), [&](const DividerSpan& s) {
                    return std::abs(LaneX(s.leftLane) + kLaneWidth * 0.5f - x) < 1.0f && s.dNear <= dNear + 0.01f &&
                           dFar <= s.dFar + 0.01f;
                });
                EXPECT_TRUE(covered) << d.code << " " << obj->name << " at x " << x;
                continue;
            }
            // Rounds the collider's middle to the nearest lane: 0.9 lane widths gives lane 1, -0.4
            // gives lane 0.
            const int lane = static_cast<int>(std::lround(x / kLaneWidth));
            const bool covered = std::any_of(d.spans.begin(), d.spans.end(), [&](const ObstacleSpan& s) {
                // Allows 0.7 units at either end: a stretch from 20 to 25 accepts a collider from
                // 19.3 to 25.7.
                return s.lane == lane && s.dNear <= dNear + 0.7f && dFar <= s.dFar + 0.7f;
            });
            EXPECT_TRUE(covered) << d.code << " " << obj->parent()->name << "/" << obj->name << " in lane " << lane
                                 << " over [" << dNear << ", " << dFar << "]";
        }
    }
}

TEST_F(TrackCatalogueTest, PoolBuildsOneInstancePerPhysicsStep) {
    CreatePoolTerrains* pool = fixture.pool;
    pool->CallStart();
    int expected = 0;
    // Counts codes per scene, so a piece listed in two scenes is expected twice, once for each.
    for (const TrackScene& s : fixture.catalogue.scenes) expected += static_cast<int>(s.codes.size());
    EXPECT_EQ(pool->totalObject, expected);
    int steps = 0;
    // The five spare steps leave room for the start and the end, and the limit stops a pool that
    // never finishes from hanging the test.
    while (!pool->isDone() && steps < expected + 5) {
        World::Get().Frame(0.02);
        ++steps;
        // Checked after each step, so building two instances in one step fails at once, even if
        // the final total is right.
        EXPECT_LE(pool->runTime, steps);
    }
    ASSERT_TRUE(pool->isDone());
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    ASSERT_EQ(pool->listUseTerrain.size(), fixture.catalogue.scenes.size());
    for (size_t s = 0; s < fixture.catalogue.scenes.size(); ++s) {
        const std::vector<std::string>& codes = fixture.catalogue.scenes[s].codes;
        const auto& built = pool->listUseTerrain[s].listTerrain;
        ASSERT_EQ(built.size(), codes.size());
        for (size_t j = 0; j < codes.size(); ++j) {
            ASSERT_TRUE(built[j]) << codes[j];
            EXPECT_EQ(built[j]->codeTerrain, codes[j]);
            EXPECT_FALSE(built[j]->gameObject()->activeSelf());
            // The two lists are used as pairs, so their lengths must agree.
            EXPECT_EQ(built[j]->listDisplays.size(), built[j]->listOriginPointDisplays.size());
        }
    }
}

TEST_F(TrackCatalogueTest, AFastRunStreamsThroughEveryPieceOfAScene) {
    // Fills the pool in one call, so the run below needs no building frames first.
    fixture.pool->BuildAll();
    Modules::poolTerrains = fixture.root;
    TerrainController* tc = MakeController();
    tc->ResetTerrain();
    ASSERT_EQ(tc->listShowTerrain.size(), 4u);
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 8.0f;  // about 300 units a second
    std::map<std::string, int> laid;
    // Stops as soon as enough different pieces have been seen. The limit of 600 frames is 10
    // seconds, or about 3000 units at this speed.
    for (int f = 0; f < 600 && laid.size() < fixture.catalogue.scenes[0].codes.size(); ++f) {
        World::Get().Frame(1.0 / 60.0);
        // A piece is counted again in each frame it is on show, so the numbers mean nothing beyond
        // "seen at least once".
        for (const auto& h : tc->listShowTerrain) ++laid[h->codeTerrain];
        ASSERT_EQ(tc->listShowTerrain.size(), 4u);
        for (size_t i = 1; i < tc->listShowTerrain.size(); ++i) {
            const TerrainInformation* a = tc->listShowTerrain[i - 1].get();
            const TerrainInformation* b = tc->listShowTerrain[i].get();
            // Positions are piece centres, so neighbours touch without gap or overlap when they
            // are half of both lengths apart: 60 and 80 give 70.
            ASSERT_NEAR(b->transform().position().z - a->transform().position().z,
                        0.5f * (a->lengthTerrain + b->lengthTerrain), 1e-2f);
        }
    }
    for (const std::string& code : fixture.catalogue.scenes[0].codes) EXPECT_TRUE(laid.count(code)) << code;
}

TEST(TrackAirStreamTest, FillsTheControllerWithHiddenAirObjectsAndIdleEffects) {
    World::Reset();
    GameObject* others = GameObject::Create("PoolOthers");
    auto* high = others->AddComponent<HighItemsController>();
    BuildAirStream(others, high);
    EXPECT_EQ(high->listCoins.size(), static_cast<size_t>(kAirCoins));
    EXPECT_GE(high->listItems.size(), 4u);
    // The braces copy the lists, but the copied handles still refer to the same objects.
    for (const auto& list : {high->listCoins, high->listItems})
        for (const Handle<GameObject>& h : list) {
            ASSERT_TRUE(h);
            EXPECT_FALSE(h->activeSelf());
            const ItemInformation* item = h->GetComponent<ItemInformation>();
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->heightItem) << h->name << " would be hidden during a jetpack flight";
            // The mesh to show has to be the very object at child index 0, so a child added before
            // it would fail here.
            EXPECT_EQ(item->meshShow.get(), h->child(0)) << h->name << ": the model must be the first child";
        }
    for (const auto& list : {high->listParCoins, high->listParEatCoins, high->listParEatItems}) {
        EXPECT_FALSE(list.empty());
        for (const Handle<PlayParticle>& p : list) {
            ASSERT_TRUE(p);
            EXPECT_FALSE(p->IsPlay());
        }
    }
    // An eat effect plays where it is sent, then the next one is taken.
    high->PlayEffectEatCoins({1.0f, 2.0f, 3.0f});
    // Nothing has played yet, so the first effect of the list is the one taken.
    EXPECT_TRUE(high->listParEatCoins[0]->IsPlay());
    EXPECT_FLOAT_EQ(high->listParEatCoins[0]->transform().position().z, 3.0f);
    World::Reset();
}

}  // namespace
}  // namespace rl::content::track
