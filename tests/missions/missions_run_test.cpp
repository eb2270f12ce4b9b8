// Missions and challenges in a run: counting pickups against the records in use, the HUD panels,
// the rewards with their rounding and ceilings, and the runner's part in it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/modules.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/core/core_fixture.h"
#include "tests/runner/runner_fixture.h"
#include "track/item_information.h"

namespace rl {
namespace {

// Drives missions and word challenges from the record in use to the reward, at three levels.
// MissionsRunTest calls the counting and reward routines of Modules directly, MissionsRunnerTest
// reaches them by letting the runner touch items, and the last test plays a scripted run of the
// whole program. The first two levels build a Hud, whose panels are handed to Modules through its
// shared fields, and then read the results from those panels, from Modules and from storage. A
// record must be assigned before its reset routine is called, because counting starts from there.
constexpr glm::vec4 kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
// The colour of a letter still to be collected. The tests compare colours exactly, so the
// components are written as the same fractions of 255 rather than as rounded decimals.
constexpr glm::vec4 kDarkBlue{0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f};

// Reads what was saved, so a test can tell a value that reached storage from one that changed only
// in memory.
std::string Stored(const std::string& key) {
    return SaveLoadData::LoadData(key, true);
}

// Each call makes a separate texture. The tests compare icons by pointer, so sharing one texture
// would hide a wrong choice of icon.
TexturePtr Pixel() {
    return std::make_shared<Texture>(1, 1, Texture::Format::RGBA8);
}

// The HUD panels as the routines find them.
struct Hud {
    // Plain pointers to objects created in the constructor; the struct has no destructor and does
    // not delete them.
    GameObject* missions = nullptr;
    Image* missionIcon = nullptr;
    Text* missionText = nullptr;
    GameObject* challenge = nullptr;
    GameObject* content = nullptr;
    GameObject* bonus = nullptr;
    Image* bonusIcon = nullptr;
    Text* bonusAmount = nullptr;
    Text* bonusTitle = nullptr;

    // Builds the panels with the names and nesting the routines expect. The scripted run at the
    // end reads the same paths, such as PanelMissions/TextMissions/TextMissions, in the real
    // screen.
    Hud() {
        GameObject* canvas = GameObject::Create("Canvas");
        missions = UiBuilder::AddElement("PanelMissions", canvas)->gameObject();
        missionIcon = UiBuilder::AddImage("IconMissions", missions, {40, 40}, glm::vec4(1.0f));
        GameObject* box = UiBuilder::AddElement("TextMissions", missions)->gameObject();
        missionText = UiBuilder::AddLabel("TextMissions", box, "", 20.0f);
        // The panels start hidden, so finding one active later means that the code under test
        // showed it.
        missions->SetActive(false);

        challenge = UiBuilder::AddElement("PanelChallenge", canvas, {300, 50})->gameObject();
        content = UiBuilder::AddElement("Content", challenge, {300, 50})->gameObject();
        // The word panel starts with a single letter label. After a refresh and one frame the
        // tests expect exactly one child per letter of the word, with nothing left over from this
        // start.
        UiBuilder::AddLabel("Text", content, "", 30.0f, {26, 46});
        challenge->SetActive(false);

        bonus = UiBuilder::AddElement("PanelBonus", canvas)->gameObject();
        UiBuilder::AddElement("Back", bonus);
        GameObject* inner = UiBuilder::AddElement("Content", bonus)->gameObject();
        bonusIcon = UiBuilder::AddImage("Icon", inner, {40, 40}, glm::vec4(1.0f));
        bonusAmount = UiBuilder::AddLabel("TextValue", inner, "", 20.0f);
        bonusTitle = UiBuilder::AddLabel("TextTitle", inner, "", 20.0f);
        bonus->SetActive(false);

        // The routines reach the panels through these shared fields, so the Hud has to exist
        // before anything is counted or paid.
        Modules::panelMissions = missions;
        Modules::panelChallenge = challenge;
        Modules::panelBonus = bonus;
        // These icons are appended, so positions 0 to 4 are theirs only if the list was empty. The
        // mission list below is replaced instead, and its two entries limit a record's item number
        // to 0 or 1.
        for (int i = 0; i < 5; ++i) Modules::listIconBonus.push_back(Pixel());
        Modules::listMissions = {{Pixel(), nullptr}, {Pixel(), nullptr}};
    }

    // Hidden children are skipped, so the result is what a player would see, in child order, which
    // is also the order of the word.
    std::vector<Text*> ActiveLetters() const {
        std::vector<Text*> letters;
        for (size_t i = 0; i < content->childCount(); ++i)
            if (content->child(i)->activeSelf()) letters.push_back(content->child(i)->GetComponent<Text>());
        return letters;
    }
};

class MissionsRunTest : public testing::CoreTest {};

TEST_F(MissionsRunTest, AMissionOfThreeReadsOneAndTwoThenPaysOnTheThird) {
    Hud hud;
    const std::string record = "M4;20240101;1;3;2;4";  // item 1, three of them, 4 hoverboards
    // The record comes first and the reset second. The fields after the date are the item, the
    // number needed, the kind of reward and its amount.
    Modules::dataMissionsUse = record;
    Modules::ResetMissions();
    for (const char* progress : {"1/3", "2/3"}) {
        Modules::CountItemMissions();
        EXPECT_EQ(hud.missionText->text(), progress);
        EXPECT_TRUE(hud.missions->activeSelf());
        EXPECT_EQ(hud.missionIcon->sprite.texture, Modules::listMissions[1].icon);
        EXPECT_FALSE(hud.bonus->activeSelf());
    }
    // The third pickup finishes the mission: the panel hides, the record moves from the one in use
    // to the old one, both in memory and in storage, and the reward is paid.
    Modules::CountItemMissions();
    EXPECT_FALSE(hud.missions->activeSelf());
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataMissionsOld, record);
    EXPECT_EQ(Stored("SaveDataMissions"), "");
    EXPECT_EQ(Stored("SaveDataMissionsOld"), record);
    EXPECT_EQ(Modules::totalSkis, 5 + 4);
    EXPECT_EQ(Stored("SaveSkis"), "9");
    EXPECT_TRUE(hud.bonus->activeSelf());
    EXPECT_EQ(hud.bonusAmount->text(), "x4");
    // The reward kind is also the position of its icon: kind 2, hoverboards, uses the third.
    EXPECT_EQ(hud.bonusIcon->sprite.texture, Modules::listIconBonus[2]);
    EXPECT_FALSE(hud.bonusTitle->gameObject()->activeSelf());
}

TEST_F(MissionsRunTest, ARunResetStartsTheCountAgainAndHidesTheRewardBanner) {
    Hud hud;
    Modules::dataMissionsUse = "M4;20240101;0;3;1;2";
    Modules::ResetMissions();
    Modules::CountItemMissions();
    Modules::CountItemMissions();
    // Two pickups of three do not pay, so the banner is switched on by hand to give the reset
    // something to hide.
    hud.bonus->SetActive(true);
    Modules::ResetGame();
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_FALSE(hud.bonus->activeSelf());
    // Without the restart this would be the third pickup and would pay. Reading 1/3 with the
    // record still in use shows that the count went back to zero and the mission was kept.
    Modules::CountItemMissions();
    EXPECT_EQ(hud.missionText->text(), "1/3");
    EXPECT_EQ(Modules::dataMissionsUse, "M4;20240101;0;3;1;2");
}

TEST_F(MissionsRunTest, CoinRewardsAreAtLeastOneHundredRoundedToHundredsHalvesToEven) {
    Hud hud;
    // 40 rounds to 0 and is raised to 100. 150 is 1.5 hundreds and 250 is 2.5, and both go to the
    // even 2, while 350 is 3.5 and goes to 4.
    const std::vector<std::pair<int, int>> cases = {{40, 100},  {149, 100}, {150, 200},
                                                    {250, 200}, {350, 400}, {1049, 1000}};
    for (const auto& [value, paid] : cases) {
        SCOPED_TRACE(value);
        // The coins add up across the cases, so each payment is measured as a difference.
        const int before = Modules::totalCoin;
        Modules::BonusMissionsChallenge(0, "", value, glm::vec3(0.0f));
        EXPECT_EQ(Modules::totalCoin - before, paid);
        EXPECT_EQ(Stored("SaveCoin"), std::to_string(Modules::totalCoin));
        EXPECT_EQ(hud.bonusAmount->text(), "x" + std::to_string(paid));
    }
}

TEST_F(MissionsRunTest, StockRewardsStopAtTheirCeilingsAndAreSaved) {
    Hud hud;
    struct Case {
        int kind;
        // Points at the counter in Modules, so one loop can set the starting stock and read the
        // result for four different items.
        int* stock;
        int start, value, expected;
        const char* key;
    };
    // 10 + 15 = 25 keys fit and are paid in full. The other rows overshoot and are cut: 9990 + 15
    // to 9999, 8 + 5 to 10, and 6 + 3 to 7.
    const std::vector<Case> cases = {{1, &Modules::totalKey, 10, 15, 25, "SaveKey"},
                                     {2, &Modules::totalSkis, 9990, 15, 9999, "SaveSkis"},
                                     {3, &Modules::totalHeadStart, 8, 5, 10, "SaveHeadStart"},
                                     {4, &Modules::totalScoreBooster, 6, 3, 7, "SaveScoreBooster"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        *c.stock = c.start;
        Modules::BonusMissionsChallenge(c.kind, "BONUS", c.value, glm::vec3(0.0f));
        EXPECT_EQ(*c.stock, c.expected);
        EXPECT_EQ(Stored(c.key), std::to_string(c.expected));
        EXPECT_EQ(hud.bonusIcon->sprite.texture, Modules::listIconBonus[static_cast<size_t>(c.kind)]);
        EXPECT_TRUE(hud.bonusTitle->gameObject()->activeSelf());
        EXPECT_EQ(hud.bonusTitle->text(), "BONUS");
    }
    // A kind the game does not know pays nothing and shows nothing.
    hud.bonus->SetActive(false);
    // Both totals are noted beforehand because the earlier cases have already changed the keys.
    const int coins = Modules::totalCoin, keys = Modules::totalKey;
    Modules::BonusMissionsChallenge(7, "", 50, glm::vec3(0.0f));
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_FALSE(hud.bonus->activeSelf());
}

TEST_F(MissionsRunTest, LettersCountOnlyAtTheNextPositionAndTheLastPaysTheReward) {
    struct Step {
        const char* letter;
        // The position in the word that the letter was set up for. It has to equal the number of
        // letters collected so far, or the pickup is ignored.
        int index;
        bool counted;
    };
    struct Case {
        const char* word;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        // A second R set up before the first was taken still carries index 0.
        {"RUN", {{"R", 0, true}, {"R", 0, false}, {"U", 1, true}, {"N", 2, true}}},
        // The repeated letter is needed at both of its positions.
        {"BOOK", {{"B", 0, true}, {"O", 1, true}, {"O", 1, false}, {"O", 2, true}, {"K", 3, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Each word starts in an empty world with a new Hud, so panels and letters from the word
        // before cannot affect the checks.
        World::Reset();
        Hud hud;
        Modules::totalKey = 10;
        // The fields after the date are the word, the reward kind and the range of the amount.
        // Kind 1 with 3,3 pays exactly three keys.
        const std::string record = std::string("C9;20240101;") + c.word + ";1;3,3";
        Modules::dataChallengeUse = record;
        Modules::ResetChallenge();
        EXPECT_EQ(Modules::totalBonusChallenge, 3);
        size_t collected = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            const bool last = i + 1 == c.steps.size();
            // The result says whether the word panel should be shown. It is false for an ignored
            // letter and also for the last one, which pays and hides the panel. In BOOK, the
            // second O with index 1 comes when two letters are held, so position 2 is wanted and
            // it is refused.
            const bool shown = Modules::CountTextChallenge(s.letter, s.index);
            if (s.counted) ++collected;
            // This holds after the last step too: paying the reward leaves the collected letters
            // in the list.
            EXPECT_EQ(Modules::listTextColect.size(), collected) << "step " << i;
            EXPECT_EQ(shown, s.counted && !last) << "step " << i;
            if (!last) {
                EXPECT_EQ(Modules::totalKey, 10);
            }
        }
        EXPECT_EQ(Modules::totalKey, 13);
        EXPECT_FALSE(hud.challenge->activeSelf());
        EXPECT_EQ(Modules::dataChallengeUse, "");
        EXPECT_EQ(Modules::dataChallengeOld, record);
        EXPECT_EQ(Stored("SaveDataChallenge"), "");
        EXPECT_EQ(Stored("SaveDataChallengeOld"), record);
        EXPECT_EQ(hud.bonusAmount->text(), "x3");
    }
}

TEST_F(MissionsRunTest, TheRewardRangeDrawsFromLowUpToButNotHigh) {
    Modules::dataChallengeUse = "C9;20240101;RUN;0;100,500";
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        Modules::ResetChallenge();
        ASSERT_GE(Modules::totalBonusChallenge, 100);
        ASSERT_LT(Modules::totalBonusChallenge, 500);
        drawn.insert(Modules::totalBonusChallenge);
    }
    // There are 400 possible amounts, and 300 even draws would give about 210 different ones, so a
    // limit of 50 leaves ample room for chance.
    EXPECT_GT(drawn.size(), 50u);  // drawn afresh each time, not one value
    // Equal ends leave nothing between low and high, and the low value is used.
    Modules::dataChallengeUse = "C9;20240101;RUN;0;3,3";
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::totalBonusChallenge, 3);
}

TEST_F(MissionsRunTest, TheWordPanelShowsOneTextPerLetterCollectedOnesYellow) {
    Hud hud;
    // The lists are filled directly, without a record, so this tests the drawing of the panel
    // apart from the counting.
    Modules::listTextRequire = {"R", "U", "N"};
    Modules::listTextColect = {"R"};
    Modules::UpdateValueChallenge();
    std::vector<Text*> letters = hud.ActiveLetters();
    ASSERT_EQ(letters.size(), 3u);
    const std::vector<std::string> texts = {"R", "U", "N"};
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i]->text(), texts[i]);
        EXPECT_EQ(letters[i]->color, i == 0 ? kYellow : kDarkBlue);
    }
    // Side by side, left to right.
    auto x = [&](size_t i) { return letters[i]->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x; };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(1), x(2));

    // Refreshing replaces the copies rather than adding to them.
    Modules::listTextRequire = {"G", "O"};
    Modules::listTextColect = {"G", "O"};
    Modules::UpdateValueChallenge();
    // Lets one frame pass before counting, as childCount includes hidden children and replaced
    // letters have to be gone by then.
    World::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(hud.content->childCount(), 2u);
    letters = hud.ActiveLetters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[1]->text(), "O");
    EXPECT_EQ(letters[1]->color, kYellow);
}

// The runner's side: what touching a mission item, a letter and a bonus-road chest does.
class MissionsRunnerTest : public testing::RunnerTest {
protected:
    // Storage moves to memory and gets a fixed device key after the runner is set up, so what the
    // pickups save stays within the test.
    void SetUp() override {
        RunnerTest::SetUp();
        KeyValueStore::UseMemory();
        SaveLoadData::SetKeyFromDevice(testing::kDeviceA);
    }
    // Builds a trigger with the item's details and passes it straight to the runner, so no physics
    // step or exact position is needed. The details must be filled in before the call, since the
    // handler reads them. The index stays -1 for items that have no place in a word.
    void Touch(TypeItems kind, const std::string& letter = "", int index = -1) {
        GameObject* item = GameObject::Create("Item");
        auto* box = item->AddComponent<BoxCollider>();
        box->isTrigger = true;
        auto* info = item->AddComponent<ItemInformation>();
        info->typeItem = kind;
        info->valueText = letter;
        info->indexText = index;
        hero->OnTriggerEnter(box);
    }
};

TEST_F(MissionsRunnerTest, PickupsCountAndTheLetterPanelHidesTwoSecondsAfterALetter) {
    Hud hud;
    RunningHero();
    Modules::dataMissionsUse = "M4;20240101;0;5;0;500";
    Modules::dataChallengeUse = "C9;20240101;RUN;1;2,3";
    Modules::ResetMissions();
    Modules::ResetChallenge();

    Touch(TypeItems::missions);
    EXPECT_EQ(Modules::runItemMissions, 1);
    EXPECT_EQ(hud.missionText->text(), "1/5");

    Touch(TypeItems::challenge, "R", 0);
    EXPECT_EQ(Modules::listTextColect, (Modules::StringList{"R"}));
    EXPECT_TRUE(hud.challenge->activeSelf());
    // 1.9 seconds and then 0.2 more check the panel just before and just after the two second
    // mark.
    Run(1.9f);
    EXPECT_TRUE(hud.challenge->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(hud.challenge->activeSelf());
}

TEST_F(MissionsRunnerTest, ABonusRoadChestPaysThroughTheRewardBanner) {
    Hud hud;
    RunningHero();
    Modules::useBonus = true;
    // With these stocks at zero, their sum afterwards is the amount paid, whichever one the chest
    // picked.
    Modules::totalKey = Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    Touch(TypeItems::boxBonus);
    EXPECT_TRUE(hud.bonus->activeSelf());
    const int paid = Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
    // The chest's choice is random, so any of its three amounts is accepted, and the banner must
    // then show the same number.
    EXPECT_TRUE(paid == 15 || paid == 10 || paid == 7) << paid;
    EXPECT_EQ(hud.bonusAmount->text(), "x" + std::to_string(paid));
}

// A scripted run: the saved records, the HUD during the run, the reward after the last item.
TEST(MissionsScriptedRun, SavedRecordsAreCountedAndPaidDuringARun) {
    // The process id keeps test programs running at the same time apart, and clearing the folder
    // first removes anything left under the same id.
    const auto dir = std::filesystem::temp_directory_path() / ("rushline_missions_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const auto path = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the program starts. In it the word GO pays 4 keys on top of 3, giving 7, and the mission's
    // 149 coins round to 100. The mission is finished last, which is why the banner ends on x100.
    std::ofstream(path) << R"(seed 3
save SaveGameGuide NO
save SaveKey 3
save SaveDataMissions M1;20240101;0;2;0;149
save SaveDataChallenge C1;20240101;GO;1;4,4
until @CanvasMain/ButPlay.exists == true 20s
wait 1s
click CanvasMain/ButPlay
until statusGame == play 10s
wait 0.5s
expect @CanvasMain/UIPlay/PanelMissions.active == true
expect @CanvasMain/UIPlay/PanelMissions/TextMissions/TextMissions.text == "0/2"
expect textRequire == "GO"
pickup missions
pickup challenge
wait 0.1s
expect @CanvasMain/UIPlay/PanelMissions/TextMissions/TextMissions.text == "1/2"
expect textColect == "G"
expect @CanvasMain/UIPlay/PanelChallenge.active == true
wait 2.1s
expect @CanvasMain/UIPlay/PanelChallenge.active == false
pickup challenge
pickup missions
wait 0.1s
expect dataChallengeUse == ""
expect dataMissionsUse == ""
expect totalKey == 7
expect totalCoin == 100
expect @CanvasMain/UIPlay/PanelBonus.active == true
expect @CanvasMain/UIPlay/PanelBonus/Content/TextValue.text == "x100"
)";
    const std::string errPath = (dir / "stderr.txt").string();
    // Runs the real program without a window on its own data folder. Error output goes to a file
    // so that it can be shown if the run fails.
    const std::string cmd = std::string(RUSHLINE_BIN) + " --headless --script " + path.string() + " --data-dir " +
                            (dir / "data").string() + " >/dev/null 2>" + errPath;
    const int raw = std::system(cmd.c_str());
    std::ifstream e(errPath);
    const std::string err{std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>()};
    // The error text has been read by now, and removing the folder before the checks means that a
    // failed run leaves no files behind.
    std::filesystem::remove_all(dir);
    // An exit status has a meaning only when the command ended normally, so this is checked first.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << err;
}

}  // namespace
}  // namespace rl
