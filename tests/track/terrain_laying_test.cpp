// Laying the chain: order, substitutes and their free window, the tutorial, scene switches.
#include <algorithm>

#include "track_fixture.h"

namespace rl::testing {
namespace {

using Codes = std::vector<std::string>;

TEST_F(TrackTest, StrictOrderLoopsWithoutSubstitutesAndPiecesTouch) {
    // percentRan 0 with a substitute list, and a piece without any: both laid as listed.
    Build({{"A0", 30, {"C0"}, 0}, {"B0", 40}, {"C0", 50}, {"D0", 30}, {"E0", 60}},
          {{"A0", "B0", "C0", "D0", "E0"}, {"B0", "A0", "C0", "D0", "E0"}});
    Modules::pointRunTerrain = 5.0f;
    tc->ResetTerrain();
    EXPECT_EQ(Shown(), (Codes{"A0", "B0", "C0", "D0"}));
    const std::vector<float> z = ShownZ();
    EXPECT_FLOAT_EQ(z[0], 5.0f);  // the first piece at the saved z
    EXPECT_FLOAT_EQ(z[1] - z[0], 35.0f);
    EXPECT_FLOAT_EQ(z[2] - z[1], 45.0f);
    EXPECT_FLOAT_EQ(z[3] - z[2], 40.0f);

    Modules::statusGame = StatusGame::play;
    tc->numEditSpeed = 60.0f;
    EXPECT_EQ(RunUntilLaid(8), (Codes{"E0", "A0", "B0", "C0", "D0", "E0", "A0", "B0"}));
    EXPECT_EQ(tc->listShowTerrain.size(), 4u);  // the chain keeps its length
    const std::vector<float> later = ShownZ();
    for (size_t i = 1; i < later.size(); ++i) {
        const float half = 0.5f * (tc->listShowTerrain[i - 1]->lengthTerrain + tc->listShowTerrain[i]->lengthTerrain);
        EXPECT_NEAR(later[i] - later[i - 1], half, 1e-3f);
    }
    // Every shown piece is active, every other pool instance hidden.
    for (const auto& h : tc->ScenePool(0)) {
        const bool inChain = std::find(tc->listShowTerrain.begin(), tc->listShowTerrain.end(), h) !=
                             tc->listShowTerrain.end();
        EXPECT_EQ(h->gameObject()->activeSelf(), inChain) << h->codeTerrain;
    }
}

TEST_F(TrackTest, SubstituteIsTakenOnlyOutsideTheFreeWindow) {
    struct Case {
        Codes scene;
        Codes expected;
    };
    // X is A's only substitute (always rolled). At position 3 it lies in the window of the
    // next four pieces and stays free for its turn; at position 4 it may stand in for A.
    const Case cases[] = {
        {{"A0", "B0", "C0", "X0", "D0", "E0"}, {"A0", "B0", "C0", "X0"}},
        {{"A0", "B0", "C0", "D0", "X0", "E0"}, {"X0", "B0", "C0", "D0"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Build({{"A0", 30, {"X0"}, 100}, {"B0"}, {"C0"}, {"D0"}, {"E0"}, {"X0"}}, {c.scene, c.scene});
        tc->ResetTerrain();
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(tc->runCodeTerrain, 4);  // a substitute does not change the count
    }
}

TEST_F(TrackTest, TutorialLoopsOverTheFirstPiecesAndScoresNothing) {
    Build({{"A0"}, {"B0"}, {"C0"}, {"D0"}, {"E0"}, {"F0"}}, {{"A0", "B0", "C0", "D0", "E0", "F0"}, {"F0", "E0", "D0", "C0", "B0"}});
    Modules::gameGuide = "YES";
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    tc->numEditSpeed = 60.0f;
    EXPECT_EQ(RunUntilLaid(6), (Codes{"A0", "B0", "C0", "D0", "A0", "B0"}));
    EXPECT_EQ(Modules::scorePlayer, 0.0f);
}

TEST_F(TrackTest, ScoreGrowsWithDistanceAndShowsSevenDigits) {
    struct Case {
        float score;
        const char* text;
    };
    const Case cases[] = {{123.6f, "0000124"}, {0.0f, "0000000"}, {122.5f, "0000122"},
                          {123.5f, "0000124"}, {1234567.0f, "1234567"}, {12345678.0f, "12345678"}};
    for (const Case& c : cases) EXPECT_EQ(TerrainController::FormatScore(c.score), c.text) << c.score;

    Build({{"A0"}, {"B0"}, {"C0"}, {"D0"}, {"E0"}}, {{"A0", "B0", "C0", "D0", "E0"}, {"E0", "D0", "C0", "B0", "A0"}});
    GameObject* label = GameObject::Create("Score");
    label->AddComponent<Text>();
    Modules::textScorePlay = label;
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    Modules::xPointPlayer = 3;
    tc->numEditSpeed = 10.0f;
    Frames(50);  // one second: 10 units, times 3
    EXPECT_NEAR(Modules::scorePlayer, 30.0f, 0.01f);
    EXPECT_EQ(label->GetComponent<Text>()->text(), "0000030");
}

TEST_F(TrackTest, SetNewSceneNeverPicksTheSceneInUse) {
    const Codes s = {"A0", "B0", "C0", "D0", "E0"};
    Build({{"A0"}, {"B0"}, {"C0"}, {"D0"}, {"E0"}}, {s, s, s, s}, {0, 1, 2}, {3});
    tc->ResetTerrain();
    for (int i = 0; i < 60; ++i) {
        const int before = tc->indexScenesNow;
        tc->SetNewScene(-1);
        EXPECT_NE(tc->indexScenesNow, before);
        EXPECT_NE(tc->indexScenesNow, 3);
        EXPECT_EQ(tc->listShowTerrain.size(), 4u);
        EXPECT_FLOAT_EQ(tc->listShowTerrain[0]->transform().position().z, 0.0f);
    }
    // Returning from the bonus road restores the scene saved before it.
    tc->SetNewScene(2);
    tc->SetBonusScene();
    EXPECT_EQ(tc->indexScenesNow, 3);
    tc->SetNewScene(-1);
    EXPECT_EQ(tc->indexScenesNow, 2);
}

TEST_F(TrackTest, SpeedRampStepsEveryThreeSecondsOfPlayUpToTheCeiling) {
    Build({{"A0", 90}, {"B0", 90}, {"C0", 90}, {"D0", 90}, {"E0", 90}}, {{"A0", "B0", "C0", "D0", "E0"}, {"A0", "B0", "C0", "D0", "E0"}});
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::menu;
    Frames(151);  // not in play: no step
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    Modules::statusGame = StatusGame::play;
    Frames(150);
    EXPECT_NEAR(Modules::speedGame, 0.781f, 1e-6f);
    Modules::speedGame = 1.5005f;
    Frames(150);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
    Frames(300);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);  // the ramp has stopped for this run
}

TEST_F(TrackTest, CrashPushesTheTrackBackThreeUnitsInSteps) {
    Build({{"A0"}, {"B0"}, {"C0"}, {"D0"}, {"E0"}}, {{"A0", "B0", "C0", "D0", "E0"}, {"A0", "B0", "C0", "D0", "E0"}});
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    Frames(1);
    EXPECT_FLOAT_EQ(tc->pointFirst, 0.0f);
    EXPECT_FLOAT_EQ(ShownZ()[0], 0.25f);
    Frames(30);
    EXPECT_TRUE(Modules::runGameOverEffect);
    EXPECT_FLOAT_EQ(ShownZ()[0], 3.25f);  // the first step past 3, then it stands
}

TEST_F(TrackTest, BonusRoadRunsBackwardThenTurnsAndRunsOut) {
    const Codes normal = {"A0", "B0", "C0", "D0", "E0"};
    const Codes bonus = {"P0", "Q0", "R0", "S0", "T0", "U0", "V0", "W0"};
    std::vector<PieceSpec> pieces;
    for (const auto& c : normal) pieces.push_back({c});
    for (const auto& c : bonus) pieces.push_back({c, 20});
    Build(pieces, {normal, normal, bonus}, {0, 1}, {2});
    int messages = 0;
    TrackHooks::showMessageBonusRoad = [&](int type) { messages += type == 2; };
    tc->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.2f;
    tc->numEditSpeed = 5.0f;

    tc->SetBonusScene();
    EXPECT_EQ(tc->runFront, -1);
    EXPECT_EQ(Modules::speedGame, 0.0f);
    EXPECT_EQ(Shown(), (Codes{"W0", "V0", "U0", "T0", "S0"}));  // the last piece first, the others behind
    EXPECT_EQ(ShownZ(), (std::vector<float>{0, -20, -40, -60, -80}));
    // Ending the run here saves the start of scene 0.
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = 7.0f;
    Modules::listCodeTerrain = "A0;B0";
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::pointHeroTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveIndexRunTerrain", true), "0");

    Modules::useBonus = true;
    for (int f = 0; f < 3000 && tc->runFront == -1; ++f) Frames(1);
    ASSERT_EQ(tc->runFront, 1);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(Shown(), (Codes{"P0", "Q0", "R0", "S0", "T0"}));
    // Forward over the rest of the scene, then nothing more is laid.
    const Codes rest = RunUntilLaid(10, 20000);
    EXPECT_EQ(rest, (Codes{"U0", "V0", "W0"}));
    tc->SetNewScene(-1);
    EXPECT_EQ(tc->indexScenesNow, 0);
}

}  // namespace
}  // namespace rl::testing
