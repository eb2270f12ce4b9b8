// Scripted end-to-end runs: the real binary plays a script of docs/scripts/ on a fresh data folder,
// and every expect and until line of the script must hold.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Plays named scripts through the real game binary in a child process and judges each run by its
// exit code and by text found in what it printed. PlayScript makes the whole trip: it prepares an
// empty folder, runs the binary headless, collects both output streams and removes the folder
// again. The tests share no state here, so they can run in any order. The text checks look for
// exact JSON fragments anywhere in the output, so spacing and the order of neighbouring fields
// count.
struct ScriptRun {
    // Stays -1 when the command could not be started, so a run that never took place cannot be
    // taken for exit code 0.
    int status = -1;
    std::string out, err;
};

ScriptRun PlayScript(const std::string& name) {
    // The process id keeps test processes that run side by side out of each other's folders. Ids
    // are reused, so a leftover folder of the same name is removed before the new one is made.
    const auto dir = std::filesystem::temp_directory_path() / ("rushline-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Creates the parent folder as well. stderr.txt goes beside data, not into it, so the game
    // finds its data folder empty.
    std::filesystem::create_directories(dir / "data");
    const std::string script = std::string(RUSHLINE_SOURCE_DIR) + "/docs/scripts/" + name + ".txt";
    const std::string errPath = (dir / "stderr.txt").string();
    // The pipe from popen carries stdout only, so stderr is sent to a file and read after the run.
    const std::string cmd = std::string(RUSHLINE_BIN) + " --headless --script " + script + " --data-dir " +
                            (dir / "data").string() + " 2>" + errPath;
    ScriptRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    // Bytes are appended by count, so the buffer needs no terminator. The loop ends when fread
    // returns 0, once the game's end of the pipe is closed.
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // Waits for the child to end, so stderr.txt is complete before it is opened below.
    const int raw = ::pclose(p);
    std::ifstream e(errPath);
    r.err.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    // Only now, with stderr copied into r.err, is nothing in the folder needed any more.
    std::filesystem::remove_all(dir);
    // pclose gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512, which
    // WEXITSTATUS turns back into 2. A process that did not exit normally becomes -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(TutorialRun, FreshInstallPlaysTheFourMovesAndRunsAMinute) {
    const ScriptRun r = PlayScript("tutorial_run");
    // The assertion ends the test here, so the searches below run only on the output of a script
    // that finished well.
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    // The three snapshots: at the start of the run, after the four moves, after the minute.
    EXPECT_NE(r.out.find("\"stepGuide\":0"), std::string::npos) << r.out;
    // The search covers the whole output, so it shows that such a snapshot exists, not that it
    // came after the one with step 0.
    EXPECT_NE(r.out.find("\"stepGuide\":4"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"statusGame\":\"play\""), std::string::npos) << r.out;
}

TEST(WholeLoop, RunCrashReviveCrashBonusNewBestAndBackToTheMenu) {
    const ScriptRun r = PlayScript("whole_loop");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"bonusFirst\":1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"statusGame\":\"menu\""), std::string::npos) << r.out;
}

TEST(SettingsDialog, EveryChangeAppliesAtOnceIsSavedAndJapaneseRedrawsTheDialog) {
    const ScriptRun r = PlayScript("settings_dialog");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"indexLanguage\":7"), std::string::npos) << r.out;
}

TEST(MissionsDialog, TodaysMissionIsTakenAtStartUpDroppedAndTakenAgain) {
    const ScriptRun r = PlayScript("missions_dialog");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    // The test is the other way round here: an empty value in any printed line fails, so each
    // snapshot that shows the field must hold a mission.
    EXPECT_EQ(r.out.find("\"dataMissionsUse\":\"\""), std::string::npos) << r.out;
}

TEST(Leaderboards, TopRunFillsTheCountryTableFromTheServerAndHomeLeadsBackToTheMenu) {
    const ScriptRun r = PlayScript("leaderboards");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"statusGame\":\"menu\""), std::string::npos) << r.out;
}

TEST(MysteryBox, ThreeBoxesAfterANewBestOpenOneByOneAndEachRewardIsCredited) {
    const ScriptRun r = PlayScript("mystery_box");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    // The first line holds the wallet before the boxes, each later one a reward and the wallet after it.
    const char* wallet[] = {"totalCoin", "totalKey", "totalSkis", "totalHeadStart", "totalScoreBooster"};
    std::istringstream lines(r.out);
    std::string line;
    // Null until the first wallet line is stored. That line must carry no reward, because reading
    // an int out of the null value would throw.
    nlohmann::json before;
    int rewards = 0;
    while (std::getline(lines, line)) {
        // With exceptions turned off, a line that is not JSON comes back as discarded and is
        // skipped. JSON that is not an object is skipped too, since contains is false for it.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.contains("totalCoin")) continue;
        if (j.contains("boxPage.lastCodeItem")) {
            const int code = j["boxPage.lastCodeItem"];
            const int amount = j["boxPage.lastAmount"];
            // With an amount of 0 the wallet comparison below would hold although nothing was
            // credited.
            EXPECT_GT(amount, 0) << line;
            // The reward code is an index into wallet, so the order of its names matters. Code 1
            // with amount 2 must raise totalKey by 2 and leave the other four as they were.
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(j[wallet[k]].get<int>(), before[wallet[k]].get<int>() + (k == code ? amount : 0)) << line;
            ++rewards;
        }
        // Stored for lines without a reward too, so each reward is measured against the wallet
        // printed just before it, not against the first one.
        before = j;
    }
    // The checks above sit inside the loop, so without this count a run that printed no reward
    // would pass.
    EXPECT_EQ(rewards, 3) << r.out;
}

TEST(FreeRewards, TheKeysDialogWaitsOutItsCooldownThenAWatchedVideoPaysOneKey) {
    const ScriptRun r = PlayScript("free_rewards");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    // This is the total after the payment, not the gain, so it also depends on the keys held
    // before.
    EXPECT_NE(r.out.find("\"totalKey\":4"), std::string::npos) << r.out;
}

TEST(HeroPage, TheNextHeroIsBoughtSelectedAndRunsTheNextRun) {
    const ScriptRun r = PlayScript("hero_page");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"hero.idHero\":\"002\""), std::string::npos) << r.out;
}

TEST(Shop, BuysAMagnetLevelAndAHeadStartWithCoinsThenTheHeadStartLaunchesTheHoverbike) {
    const ScriptRun r = PlayScript("shop");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    // Two neighbouring fields in one fragment tie both values to the same snapshot; separate
    // searches could match different lines. A field printed between them would break the match.
    EXPECT_NE(r.out.find("\"levelUpgradeMagnet\":1,\"totalCoin\":2500"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"useCable\":true,\"totalHeadStart\":0"), std::string::npos) << r.out;
}

TEST(SavedHeroMissing, TheFirstHeroRunsInsteadOfNone) {
    const ScriptRun r = PlayScript("saved_hero_missing");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"statusGame\":\"play\""), std::string::npos) << r.out;
}

TEST(Social, LoginFillsTheFriendsTableAndSharingUnlocksTheRewardHero) {
    const ScriptRun r = PlayScript("social");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    // The closing bracket makes this the whole list: a third unlocked hero would fail it.
    EXPECT_NE(r.out.find("\"listHeroUnlock\":[\"001\",\"002\"]"), std::string::npos) << r.out;
}

TEST(SocialLoginName, TheTypedNameReplacesTheSavedOneAndEnterLogsInWithIt) {
    const ScriptRun r = PlayScript("social_login_name");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"fbName\":\"Zoë\""), std::string::npos) << r.out;
}

TEST(OnlineRace, TheFirstRoomsRivalIsPassedAndTheWonRaceIsBanked) {
    const ScriptRun r = PlayScript("online_race");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"totalWin\":1"), std::string::npos) << r.out;
}

TEST(FocusKeys, ArrowsChooseButtonsAndSlidersAndEnterPressesTheChosenOne) {
    const ScriptRun r = PlayScript("focus_keys");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"curvedWorld\":0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"statusGame\":\"play\""), std::string::npos) << r.out;
}

TEST(FocusKeys, TheLoginsNameFieldIsChosenAndTypedInWithKeysOnly) {
    const ScriptRun r = PlayScript("focus_name_field");
    // Nothing is searched for in the output here: the exit code alone carries the result of the
    // script's own checks.
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(TutorialKeys, ArrowsSpaceAndEnterFinishTheTutorialWithoutAPointer) {
    const ScriptRun r = PlayScript("tutorial_keys");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"gameGuide\":\"NO\""), std::string::npos) << r.out;
}

TEST(FocusKeys, TheLanguageListStartsAtTheLanguageInUse) {
    const ScriptRun r = PlayScript("focus_language_list");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(BackKey, ClosesTheDialogOnTopThenThePageThenOpensTheSettings) {
    const ScriptRun r = PlayScript("back_key");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(KeysOnly, AWholeLoopWithoutAPointer) {
    const ScriptRun r = PlayScript("keys_only_loop");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
    EXPECT_NE(r.out.find("\"statusGame\":\"menu\""), std::string::npos) << r.out;
}

TEST(TutorialNoHeadStart, TheGuideMakesWayForTheMissionAndChallengePanels) {
    const ScriptRun r = PlayScript("tutorial_no_head_start");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(HeroPageRank, TheLeaderboardsLeadBackToAWholeMenu) {
    const ScriptRun r = PlayScript("hero_page_rank");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(RateButton, TheMenuOpensTheRateDialogAndRatingIsRemembered) {
    const ScriptRun r = PlayScript("rate_button");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(HeroPageNotEnough, TheErrorStaysOnItsEntryAndTheRiderIsTheHeroInUse) {
    const ScriptRun r = PlayScript("hero_page_not_enough");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(FocusShopList, TheArrowsWalkAListToItsEndBeforeLeavingIt) {
    const ScriptRun r = PlayScript("focus_shop_list");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(SocialMenuLogin, ShareAndInviteAskTheLoginOverTheMenuAndLeaveNothingWaiting) {
    const ScriptRun r = PlayScript("social_menu_login");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

TEST(FocusLeaderboards, TheArrowsEnterEachTableFromItsTabAndWalkItsRowsWithTheListScrolling) {
    for (const char* name : {"focus_leaderboards", "focus_leaderboards_wide"}) {
        const ScriptRun r = PlayScript(name);
        // An expectation rather than an assertion, so the second script still plays when the first
        // fails; the name in the message tells them apart.
        EXPECT_EQ(r.status, 0) << name << " stderr:\n" << r.err << "\nstdout:\n" << r.out;
    }
}

TEST(FocusAdCard, TheArrowsChooseTheCardsOkayAndCrossOnceTheyAreShown) {
    const ScriptRun r = PlayScript("focus_ad_card");
    ASSERT_EQ(r.status, 0) << "stderr:\n" << r.err << "\nstdout:\n" << r.out;
}

}  // namespace
