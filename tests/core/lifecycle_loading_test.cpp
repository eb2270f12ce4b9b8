// Start-up: the launch count and saved progress on creation, the loader's bar following the pool
// build and its single switch to the main scene, the pool shown with the main game container.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/check_active_main.h"
#include "core/load_controller.h"
#include "core/load_data_game.h"
#include "core/modules.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/image.h"
#include "tests/core/core_fixture.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_information.h"

namespace rl {
namespace {

using LoadingTest = testing::CoreTest;

// World::Frame is always stepped by this amount here, so the 400-frame limit in the loader test is
// about 6.7 seconds of game time.
constexpr double kFrame = 1.0 / 60.0;

TEST_F(LoadingTest, CreatingTheLoaderCountsTheLaunchUpToAThousandAndReadsTheSavedProgress) {
    Modules::totalCoin = 250;
    Modules::SaveCoin();
    // Two starting counts pin the ceiling: 999 rises to 1000, while 1000 stays there instead of
    // becoming 1001.
    for (int stored : {999, 1000}) {
        // The static fields go back to their defaults, so the 250 coins expected below can only
        // have come from the save made before the loop.
        Modules::Reset();
        KeyValueStore::SetInt("SaveTotalUseGame", stored);
        // A frozen clock is left behind on purpose; creating the loader has to put the scale back
        // to 1.
        Time::SetTimeScale(0.0f);
        GameObject* resources = GameObject::Create("ListResources");
        {
            World::BuildScope scope;
            GameObject::Create("LoadData")->AddComponent<LoadDataGame>()->listResources = resources;
        }
        EXPECT_EQ(Modules::totalUseGame, 1000) << "stored " << stored;
        EXPECT_EQ(KeyValueStore::GetInt("SaveTotalUseGame"), 1000);
        EXPECT_EQ(Modules::totalCoin, 250);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Modules::listResources.get(), resources);
    }
}

// A loading scene in miniature: a pool of plain pieces over two scenes, the bar and a curtain.
class LoaderTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        builds = 0;
        // The scene builder doubles as a probe: a non-zero count tells the loop that the switch
        // happened, and the final count shows that it happened once.
        World::Get().RegisterScene("MainGame", [this] {
            ++builds;
            GameObject::Create("MainGameRoot");
        });

        GameObject* templates = GameObject::Create("Templates");
        templates->SetActive(false);
        pool = GameObject::Create("PoolTerrains");
        // The pool has to outlive the change to "MainGame", because the test still reads its
        // builder and looks for its root afterwards.
        DontDestroyOnLoad(pool);
        auto* builder = pool->AddComponent<CreatePoolTerrains>();
        for (const char* code : {"A01", "A02", "B01"}) {
            GameObject* piece = GameObject::Create(code, templates);
            piece->AddComponent<TerrainInformation>()->codeTerrain = code;
            builder->listTypeTerrain.emplace_back(piece);
        }
        // The two scenes name 4 and 3 pieces, so the build makes 7 objects from only three
        // templates; repeated codes count each time.
        builder->listSceneTerrain.emplace_back(std::vector<std::string>{"A01", "A02", "A01", "A02"});
        builder->listSceneTerrain.emplace_back(std::vector<std::string>{"B01", "A01", "B01"});
        others = GameObject::Create("PoolOthers");

        GameObject* canvas = GameObject::Create("Canvas");
        bar = GameObject::Create("ImgProgress", canvas)->AddComponent<Image>();
        curtain = GameObject::Create("EffectPanel", canvas);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Open");
        controller->AddState("Close").length = 0.5f;
        // The loader test expects the curtain to be in "Close" on the frame the bar fills, and
        // this trigger is the way into that state.
        controller->AddAnyStateTransition("TriClose", "Close");
        curtain->AddComponent<Animator>()->SetController(controller);
        // The curtain starts hidden, so seeing it active later proves that the loader showed it.
        curtain->SetActive(false);

        loader = GameObject::Create("Loader")->AddComponent<LoadController>();
        loader->poolTerrains = pool;
        loader->poolOthers = others;
        loader->imgProgress = bar;
        loader->colorStart = {1.0f, 0.0f, 0.0f, 1.0f};
        loader->colorEnd = {0.0f, 1.0f, 0.0f, 1.0f};
        loader->effectPanel = curtain;
    }

    CreatePoolTerrains* Builder() const { return pool->GetComponent<CreatePoolTerrains>(); }

    int builds = 0;
    GameObject* pool = nullptr;
    GameObject* others = nullptr;
    Handle<Image> bar;
    Handle<GameObject> curtain;
    Handle<LoadController> loader;
};

TEST_F(LoaderTest, TheBarFollowsThePoolBuildAndTheMainSceneLoadsOnce) {
    // Both pools must be published in Modules by this call itself, since they are checked before a
    // single frame has run.
    loader->CallStart();
    EXPECT_EQ(Modules::poolTerrains.get(), pool);
    EXPECT_EQ(Modules::poolOthers.get(), others);

    std::vector<float> fills;
    // A negative time means "not yet"; the clock is above zero once a frame has run, so the two
    // cannot be confused.
    double fullAt = -1.0;
    double switchedAt = -1.0;
    for (int f = 0; f < 400 && switchedAt < 0.0; ++f) {
        World::Get().Frame(kFrame);
        const double now = World::Get().time.time;
        // This check comes before the bar is read, because the bar belongs to the loading scene
        // and may be gone once the main scene is built.
        if (builds > 0) {
            switchedAt = now;
            break;
        }
        ASSERT_TRUE(bar);
        const float fill = bar->fillAmount;
        // The limit sits just under one second, so a frame landing on the boundary cannot fail
        // through rounding.
        if (now < 0.99) {
            EXPECT_EQ(Builder()->runTime, 0) << "the build waits a second";
        }
        // The bar shows whole pieces of the build, never ahead of it, and its colour is the blend.
        EXPECT_LE(fill * Builder()->totalObject, static_cast<float>(Builder()->runTime) + 1e-4f);
        // With 7 objects the fill can only be a multiple of 1/7: after three pieces it is about
        // 0.429, and times 7 gives 3 again.
        EXPECT_NEAR(fill * 7.0f, std::round(fill * 7.0f), 1e-4f);
        // The blend runs from pure red to pure green, so at a fill of 3/7 red is 4/7 and green is
        // 3/7.
        EXPECT_NEAR(bar->color.r, 1.0f - fill, 1e-5f);
        EXPECT_NEAR(bar->color.g, fill, 1e-5f);
        if (!fills.empty()) {
            EXPECT_GE(fill, fills.back());
        }
        fills.push_back(fill);
        if (fill >= 1.0f && fullAt < 0.0) {
            fullAt = now;
            EXPECT_TRUE(curtain->activeSelf());
            EXPECT_TRUE(curtain->GetComponent<Animator>()->IsName("Close"));
        }
        if (fullAt < 0.0) {
            EXPECT_FALSE(curtain->activeSelf());
        }
    }
    EXPECT_EQ(Builder()->totalObject, 7);
    EXPECT_EQ(Builder()->runTime, 7);
    ASSERT_GT(fullAt, 0.0) << "the bar filled";
    ASSERT_GT(switchedAt, 0.0) << "the main scene loaded";
    // The allowance of 0.03 seconds is a little under two frames, since both times are only known
    // to the nearest frame.
    EXPECT_GE(switchedAt - fullAt, 1.2 - 0.03) << "the curtain has its time";
    // Several steps of the bar between empty and full: it follows the build.
    std::vector<float> distinct;
    // The fills never decrease, so comparing with the last kept value is enough to find the
    // distinct ones; eight are possible, from 0/7 to 7/7.
    for (float v : fills)
        if (distinct.empty() || v != distinct.back()) distinct.push_back(v);
    EXPECT_GE(distinct.size(), 5u);

    // Two more seconds pass so that a second load of the scene would show in the count.
    for (int f = 0; f < 120; ++f) World::Get().Frame(kFrame);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(World::Get().activeSceneName(), "MainGame");
    EXPECT_NE(World::Get().FindRoot("PoolTerrains"), nullptr) << "the pool is kept";
    EXPECT_EQ(Builder()->listUseTerrain.size(), 2u);
}

TEST_F(LoaderTest, ThePoolIsShownExactlyWhileTheMainGameContainerIs) {
    // The pool is assigned by hand because no loader runs in this test.
    Modules::poolTerrains = pool;
    GameObject* main = GameObject::Create("ContainMainGame");
    main->AddComponent<CheckActiveMain>();
    EXPECT_TRUE(pool->activeSelf());
    main->SetActive(false);
    EXPECT_FALSE(pool->activeSelf());
    main->SetActive(true);
    EXPECT_TRUE(pool->activeSelf());

    Modules::poolTerrains = nullptr;  // before the pool exists nothing happens
    main->SetActive(false);
    EXPECT_TRUE(pool->activeSelf());
}

}  // namespace
}  // namespace rl
