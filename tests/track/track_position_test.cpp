// The saved track position: the menu shows the track where the last run stopped.
#include "track_fixture.h"

namespace rl::testing {
namespace {

using Codes = std::vector<std::string>;

TEST_F(TrackTest, MenuAfterARunShowsTheSamePiecesAndSubstitutesAtTheSameZ) {
    // Substitutes rolled half the time, so the chain at the end of the run has some.
    Build({{"A0", 30, {"X0", "Y0"}, 100}, {"B0", 40, {"Y0"}, 50}, {"C0", 50, {"X0"}, 50}, {"D0"}, {"E0"}, {"F0"},
           {"X0", 35}, {"Y0", 45}},
          {{"X0", "Y0", "F0", "B0", "C0", "A0", "D0", "E0", "F0", "D0", "E0", "F0"}, {"D0", "E0", "F0", "X0", "Y0"}});
    TrackHooks::getGroundNear = [] { return 2.5f; };
    KeyValueStore::SetInt("SaveVersionCode", Modules::versionCode);  // as after an earlier launch
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    tc->numEditSpeed = 60.0f;
    RunUntilLaid(12);
    // Stop with A0's slot (position 5) oldest: always one of its two substitutes.
    for (int f = 0; f < 5000 && tc->runCodeTerrain != 9; ++f) Frames(1);
    ASSERT_EQ(tc->runCodeTerrain, 9);
    ASSERT_TRUE(Shown()[0] == "X0" || Shown()[0] == "Y0");
    Frames(7);  // somewhere inside the piece
    Modules::statusGame = StatusGame::over;
    Frames(20);  // the crash push-back moves the chain too
    const Codes codes = Shown();
    const std::vector<float> z = ShownZ();
    Modules::UpdateIndexRunTerrain();
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 2.5f);

    // A later launch reads the position back from the store.
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 0;
    Modules::listCodeTerrain.clear();
    Modules::LoadDataSave();
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::menu;
    World::Get().random.Seed(99);  // other draws than during the run
    tc->ResetTerrain();
    EXPECT_EQ(Shown(), codes);
    const std::vector<float> again = ShownZ();
    ASSERT_EQ(again.size(), z.size());
    for (size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(again[i], z[i], 2e-3f) << i;
    EXPECT_EQ(tc->listCodeTerrain, "");  // the whole saved sequence was used
}

TEST_F(TrackTest, OldestPieceWithoutMenuRestartsAtTheNearestEarlierMenuPiece) {
    struct Case {
        int start;          // saved position the chain is laid from
        bool firstHasMenu;  // whether piece A0 allows the menu
        int expectIndex;    // saved position afterwards (-1: nothing saved)
    };
    const Case cases[] = {{2, true, 1}, {1, true, 0}, {1, false, -1}};
    for (const Case& c : cases) {
        SetUp();
        Build({{"A0", 30, {}, 0, c.firstHasMenu}, {"B0", 30, {}, 0, true}, {"C0", 30, {}, 0, false}, {"D0"}, {"E0"},
               {"F0"}},
              {{"A0", c.start == 2 ? "B0" : "C0", "C0", "D0", "E0", "F0"}, {"D0", "E0", "F0", "A0", "B0"}});
        TrackHooks::getGroundNear = [] { return 4.0f; };
        Modules::indexRunTerrain = c.start;
        Modules::pointRunTerrain = 12.0f;
        tc->ResetTerrain();
        ASSERT_FALSE(tc->listShowTerrain[0]->supportMenu);
        Modules::UpdateIndexRunTerrain();
        if (c.expectIndex < 0) {
            EXPECT_EQ(Modules::indexRunTerrain, c.start);  // the previous position stays
            EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 12.0f);
            continue;
        }
        EXPECT_EQ(Modules::indexRunTerrain, c.expectIndex);
        EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
        EXPECT_EQ(Modules::pointHeroTerrain, 0.0f);
        tc->ResetTerrain();
        EXPECT_TRUE(tc->listShowTerrain[0]->supportMenu);
        EXPECT_EQ(tc->listShowTerrain[0]->transform().position().z, 0.0f);
    }
}

TEST_F(TrackTest, SecondPieceWithoutMenuNearTheRunnerCentresTheOldest) {
    Build({{"A0"}, {"B0", 30, {}, 0, false}, {"C0"}, {"D0"}, {"E0"}}, {{"A0", "B0", "C0", "D0", "E0"}, {"E0", "D0", "C0", "B0", "A0"}});
    TrackHooks::getGroundNear = [] { return 4.0f; };
    Modules::pointRunTerrain = -10.0f;  // B0's centre at 20: closer than 15 + 15
    tc->ResetTerrain();
    const glm::vec4 p = tc->GetPointRunTerrain();
    EXPECT_EQ(p, glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(tc->listCodeTerrain, "A0;B0;C0;D0");
}

}  // namespace
}  // namespace rl::testing
