// The opponent shown when a run starts (the main page's set-up) and the race panel's result.
#include <string>
#include <vector>

#include "frontend/page_main_game.h"
#include "online/message_result_online.h"
#include "online/run_effect_view_enemy.h"
#include "online_fixture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/ui_frames.h"

namespace rl::testing {
namespace {

class OpponentSetupTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        scorePanel = GameObject::Create("PanelHighScore");
        GameObject::Create("Avatar", scorePanel)->AddComponent<Image>();
        name = GameObject::Create("TextHighScore", scorePanel)->AddComponent<Text>();
        racePanel = GameObject::Create("PanelViewEnemy");
        GameObject* cam = GameObject::Create("MainCamera");
        {
            World::BuildScope scope;
            view = racePanel->AddComponent<RunEffectViewEnemy>();
            page = cam->AddComponent<PageMainGame>();
            page->panelHighScoreNow = scorePanel;
            page->panelViewEnemy = racePanel;
        }
        Frames(1);  // the page's reset hides both panels
        Modules::statusGame = StatusGame::play;
    }
    // The run's start: the page schedules its first check one second later.
    void StartRun() {
        page->Invoke("CheckAvatarEnemy", 1.0f, [this] { page->CheckAvatarEnemy(); });
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 100.0 + 0.5), 0.01); }
    // The run was started from an online room against this rival.
    static void RaceAgainst(const std::string& rival, float score) {
        Modules::roomRaceOnline = "Room1";
        Modules::nameEnemyOnline = rival;
        Modules::scoreEnemyOnline = score;
    }
    // A run from the first room against maya (9000), past its opponent check.
    void StartRaceAgainstMaya() {
        Modules::fbHighScore = {9000.0f};
        Modules::fbNameEnemy = {"maya"};
        Modules::fbAvatarEnemy = {"Null"};
        RaceAgainst("maya", 9000.0f);
        StartRun();
        Seconds(1.05);
    }

    GameObject* scorePanel = nullptr;
    GameObject* racePanel = nullptr;
    Text* name = nullptr;
    PageMainGame* page = nullptr;
    RunEffectViewEnemy* view = nullptr;
};

TEST_F(OpponentSetupTest, ListArrivingLateIsShownAtTheNextCheck) {
    StartRun();
    Seconds(3.5);
    Modules::fbHighScore = {9000.0f, 7000.0f};
    Modules::fbNameEnemy = {"maya", "theo"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    Seconds(0.45);  // 3.95 s: the 4th check is still to come
    EXPECT_FALSE(scorePanel->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(scorePanel->activeSelf());  // not started from a room: no race, just scores to pass
    EXPECT_FALSE(racePanel->activeSelf());
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(name->text(), "THEO");
    EXPECT_EQ(Modules::totalScoreNow, 7000.0f);
    EXPECT_EQ(page->Runtime, 0);
}

TEST_F(OpponentSetupTest, NothingAfterSixSecondsShowsTheOwnBest) {
    Modules::totalScore = 4321.0f;
    StartRun();
    Seconds(5.95);
    EXPECT_FALSE(scorePanel->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(scorePanel->activeSelf());
    EXPECT_FALSE(racePanel->activeSelf());
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(name->text(), "HIGH SCORE");
    EXPECT_EQ(Modules::totalScoreNow, 4321.0f);
}

TEST_F(OpponentSetupTest, WithNobodyToBeatThePanelNeverShowsNothingToGo) {
    struct Case {
        float best, score;
        bool shown;
    };
    // A first run (best 0), a best already reached, a best just rounded away, and one still ahead.
    for (const Case& c : {Case{0.0f, 0.0f, false}, Case{300.0f, 300.0f, false}, Case{300.0f, 299.6f, false},
                          Case{300.0f, 450.0f, false}, Case{300.0f, 120.0f, true}}) {
        SCOPED_TRACE(c.best);
        SCOPED_TRACE(c.score);
        scorePanel->SetActive(false);
        Modules::totalScore = c.best;
        Modules::scorePlayer = c.score;
        StartRun();
        Seconds(6.05);
        EXPECT_EQ(scorePanel->activeSelf(), c.shown);
        EXPECT_FALSE(racePanel->activeSelf());
        EXPECT_EQ(page->Runtime, 0);
        EXPECT_FALSE(page->IsInvoking("CheckAvatarEnemy"));
    }
}

TEST_F(OpponentSetupTest, ACrashWhileWaitingLeavesThePanelToTheRevivedRun) {
    Modules::totalScore = 4321.0f;
    Modules::scorePlayer = 200.0f;
    StartRun();
    Seconds(3.0);
    Modules::statusGame = StatusGame::over;  // crashed: the save-me dialog has the screen
    Seconds(8.0);
    EXPECT_FALSE(scorePanel->activeSelf());
    // A late list does not bring it over the dialog either.
    Modules::fbHighScore = {9000.0f};
    Modules::fbNameEnemy = {"maya"};
    Modules::fbAvatarEnemy = {"Null"};
    Seconds(2.0);
    EXPECT_FALSE(scorePanel->activeSelf());
    Modules::statusGame = StatusGame::play;  // revived
    Seconds(1.05);
    EXPECT_TRUE(scorePanel->activeSelf());
    EXPECT_EQ(name->text(), "MAYA");
    EXPECT_EQ(Modules::totalScoreNow, 9000.0f);
}

TEST_F(OpponentSetupTest, ARoomsRivalIsTheOnlyOpponentAndPassingItWinsOnce) {
    Modules::fbHighScore = {9000.0f, 7000.0f, 5000.0f};
    Modules::fbNameEnemy = {"maya", "theo", "jonas"};
    Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
    RaceAgainst("theo", 7000.0f);
    StartRun();
    Seconds(1.05);
    ASSERT_TRUE(Modules::startViewOnline);
    EXPECT_TRUE(racePanel->activeSelf());
    EXPECT_FALSE(scorePanel->activeSelf());
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"maya", "theo"}));  // jonas is no race
    EXPECT_EQ(Modules::totalScoreNow, 7000.0f);
    Modules::fbHighScore.pop_back();  // what the track controller does on passing theo
    Frames(1);
    EXPECT_TRUE(view->statusRun());
    EXPECT_TRUE(view->mesWin());
    EXPECT_EQ(Modules::winNow, 1);
    view->StartView(false);  // a second result without a reset is ignored
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_TRUE(view->mesWin());
    Seconds(1.6);  // the result closes into the score-to-beat panel
    EXPECT_FALSE(racePanel->activeSelf());
    EXPECT_TRUE(scorePanel->activeSelf());
    EXPECT_FALSE(Modules::startViewOnline);
}

TEST_F(OpponentSetupTest, RunEndingFirstLoses) {
    StartRaceAgainstMaya();
    Modules::statusGame = StatusGame::over;
    Modules::coinPlayer = 40;
    Modules::HandleGameOver();  // the save-me offer is over
    EXPECT_TRUE(view->statusRun());
    EXPECT_FALSE(view->mesWin());
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Modules::winNow, 0);
    // The race's result box banks the run, not the usual result pages.
    EXPECT_FALSE(Modules::showScorePlay);
    EXPECT_EQ(Modules::totalCoin, 0);
    Seconds(1.6);
    EXPECT_FALSE(racePanel->activeSelf());
    EXPECT_FALSE(Modules::startViewOnline);
}

TEST_F(OpponentSetupTest, ARivalNoLongerInTheListCallsTheRaceOff) {
    Modules::fbHighScore = {9000.0f};
    Modules::fbNameEnemy = {"maya"};
    Modules::fbAvatarEnemy = {"Null"};
    RaceAgainst("theo", 7000.0f);  // the list was loaded again without theo
    StartRun();
    Seconds(1.05);
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_TRUE(scorePanel->activeSelf());
    EXPECT_EQ(Modules::roomRaceOnline, "");
    EXPECT_EQ(Modules::fbHighScore.size(), 1u);
}

TEST_F(OpponentSetupTest, AShownResultCannotBeLeftFromThePauseDialog) {
    GameObject* pauseBox = GameObject::Create("MesPauseGame");
    pauseBox->SetActive(false);
    page->mesPauseGame = pauseBox;
    Button* pause = GameObject::Create("ButtonPause")->AddComponent<Button>();
    page->buttonPause = pause;
    StartRaceAgainstMaya();
    Modules::fbHighScore.pop_back();  // maya passed: the win shows, its bonus is paid on closing
    Frames(1);
    ASSERT_TRUE(view->mesWin());
    EXPECT_FALSE(pause->interactable);
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueFrameBreak();
    Input::QueueKey(KeyCode::Escape, false);
    Input::QueueFrameBreak();
    UiFrames(3);
    EXPECT_FALSE(pauseBox->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(OpponentSetupTest, ARaceLeftForTheMenuDoesNotReachIntoTheNextRun) {
    StartRaceAgainstMaya();
    ASSERT_TRUE(Modules::startViewOnline);
    page->ResetGame();  // home from the pause dialog
    // The next run, offline: its opponent check is still waiting when the run ends.
    Modules::fbHighScore.clear();
    Modules::statusGame = StatusGame::play;
    StartRun();
    Seconds(2.0);
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_FALSE(view->statusRun());
    EXPECT_TRUE(Modules::showScorePlay);  // the usual end of a run
}

TEST_F(OpponentSetupTest, AFallOutOfTheWorldJustAfterAWinLeavesTheRunsEndToTheGameOver) {
    GameObject* box = GameObject::Create("ResultOnlineBox");
    box->SetActive(false);
    Modules::resultOnlineBox = box;
    StartRaceAgainstMaya();
    Modules::fbHighScore.pop_back();  // maya passed: the win shows for a moment
    Frames(1);
    ASSERT_TRUE(view->mesWin());
    // The runner drops out of the world before the result box's turn, as the out-of-world check does.
    Modules::startViewOnline = false;
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
    Seconds(2.0);
    EXPECT_FALSE(box->activeSelf()) << "the result box would cover the game-over pages";
}

TEST_F(OpponentSetupTest, TheResultBoxTitleWaitsForTheSharedBanner) {
    GameObject* banner = GameObject::Create("PanelTextEffectWinLose");
    Modules::panelTextEffectWinLose = banner;
    GameObject* box = GameObject::Create("ResultOnlineBox");
    auto* result = box->AddComponent<MessageResultOnline>();
    result->imageRibbon = GameObject::Create("Ribbon", box)->AddComponent<Image>();
    result->UpdateLanguages();
    Frames(1);
    EXPECT_FALSE(result->imageRibbon->gameObject()->activeSelf()) << "the banner says it first";
    banner->SetActive(false);
    Frames(1);
    EXPECT_TRUE(result->imageRibbon->gameObject()->activeSelf());
}

TEST(WinStreakTest, TiersPayOnceAndAddUpTo16000) {
    int totalWin = 0, bonusWin = 0, coins = 0, paid = 0;
    std::string tier;
    std::vector<std::pair<int, int>> payouts;  // (win number, coins)
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(RunEffectViewEnemy::WinStreakStep(totalWin, bonusWin, coins, tier));
        if (coins) payouts.emplace_back(totalWin, coins);
        paid += coins;
    }
    EXPECT_EQ(payouts, (std::vector<std::pair<int, int>>{{3, 1000}, {10, 5000}, {30, 10000}}));
    EXPECT_EQ(paid, 16000);
    EXPECT_EQ(tier, "30");

    totalWin = 9, bonusWin = 0;  // saved values: the first tier was never paid
    RunEffectViewEnemy::WinStreakStep(totalWin, bonusWin, coins, tier);
    EXPECT_EQ(coins, 6000);
    EXPECT_EQ(bonusWin, 2);

    totalWin = 100, bonusWin = 3;
    EXPECT_FALSE(RunEffectViewEnemy::WinStreakStep(totalWin, bonusWin, coins, tier));
    EXPECT_EQ(totalWin, 100);
}

}  // namespace
}  // namespace rl::testing
