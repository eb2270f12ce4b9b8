// The run-start item buttons: a tap in play uses one owned item (saved), starts it on the runner,
// and the button closes with the last one; refused while the head start is forbidden, outside play
// and in the tutorial except at its head-start step, which ends the tutorial.
#include <gtest/gtest.h>

#include "core/save_load_data.h"
#include "platform/animation/dialog_animator.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/button_item_buy.h"
#include "tests/core/core_fixture.h"
#include "tests/runner/runner_fixture.h"

namespace rl::testing {
namespace {

// Drives ButtonItemBuy on a running hero and checks a click in three places: the stock counter in
// Modules, the saved value and the label on the button. SetUp fills the pointers and flags in
// Modules, a test then sets the stock, and MakeButton builds the button and runs it briefly before
// the first click. Stock, save and tutorial step change within the click itself, while closing,
// and the label after a pickup, need time from Run.
class ButtonItemBuyTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // Keeps saves in memory, so a test cannot read what an earlier run left on disk.
        KeyValueStore::UseMemory();
        SaveLoadData::SetKeyFromDevice(kDeviceA);
        GameObject* bars = GameObject::Create("ContainMesItems");
        bars->AddComponent<RectTransform>();
        Modules::containMesItems = bars;
        // One inactive element serves as both the left and the right panel, so whatever is done to
        // one side shows on the other.
        GameObject* bar = GameObject::Create("Bar");
        bar->AddComponent<RectTransform>();
        bar->SetActive(false);
        Modules::panelShowEatItemsLeft = bar;
        Modules::panelShowEatItemsRight = bar;
        container = UiBuilder::AddElement("ContainButtonBuy", nullptr)->gameObject();
        Modules::containButtonBuy = container;
        RunnerTest::RunningHero();
        Modules::mainCharacter = hero->gameObject();
        Modules::allowUseHoverbike = true;
    }

    // The count only fills the label; the stock a click takes from is the counter in Modules,
    // which the test must set first. The field number follows the latest button, so a second call
    // loses the label of the first.
    ButtonItemBuy* MakeButton(const char* code, int count) {
        GameObject* b = UiBuilder::AddElement(code, container)->gameObject();
        number = UiBuilder::AddLabel("Number", b, std::to_string(count), 16.0f);
        DialogAnimator::Make(b);
        auto* use = b->AddComponent<ButtonItemBuy>();
        use->codeItem = code;
        Run(0.05f);
        return use;
    }
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }

    GameObject* container = nullptr;
    Text* number = nullptr;
};

TEST_F(ButtonItemBuyTest, HeadStartsLaunchTheHoverbikeUntilNoneIsLeftThenTheButtonCloses) {
    Modules::totalHeadStart = 2;
    ButtonItemBuy* use = MakeButton("headStart", 2);
    use->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Saved("SaveHeadStart"), "1");
    EXPECT_EQ(number->text(), "1");
    EXPECT_TRUE(Modules::useCable);
    EXPECT_TRUE(use->gameObject()->activeSelf());

    // No frame runs between the two clicks, yet the second one counts too: a use does not block
    // the button.
    use->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(number->text(), "0");
    Run(0.5f);
    EXPECT_FALSE(use->gameObject()->activeSelf());  // closed with the last one
    use->ClickButton();                              // none left: nothing
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(Saved("SaveHeadStart"), "0");
}

TEST_F(ButtonItemBuyTest, ScoreBoosterRaisesTheMultiplierByOne) {
    Modules::totalScoreBooster = 1;
    // Read before the click, so that the test checks the step of one and not a fixed multiplier.
    const int multiplier = Modules::xPointPlayer;
    ButtonItemBuy* use = MakeButton("scoreBooster", 1);
    use->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Saved("SaveScoreBooster"), "0");
    EXPECT_EQ(Modules::xPointPlayer, multiplier + 1);
    Run(0.5f);
    EXPECT_FALSE(use->gameObject()->activeSelf());
}

TEST_F(ButtonItemBuyTest, TheCountFollowsItemsPickedUpOnTheTrack) {
    Modules::totalHeadStart = 2;
    MakeButton("headStart", 2);
    // The pickup raises the counter in Modules and does not go through the button, so the label
    // made with 2 has to catch up by itself: 2 + 1 shows as 3 once time has run.
    Modules::AddStockItem(TypeItems::headStart);
    Run(0.05f);
    EXPECT_EQ(number->text(), "3");
}

TEST_F(ButtonItemBuyTest, RefusedWhenForbiddenOutsidePlayOrInTheTutorialOffItsStep) {
    struct Case {
        const char* what;
        const char* code;
        bool allowHoverbike;
        StatusGame status;
        const char* guide;
        int step;
    };
    // Each row breaks one condition and keeps the others right. The last one stands at step 5,
    // where a head start is accepted, so the item code alone gets it refused.
    const Case cases[] = {
        {"under a roof", "headStart", false, StatusGame::play, "NO", 0},
        {"paused", "headStart", true, StatusGame::pause, "NO", 0},
        {"tutorial, step 3", "headStart", true, StatusGame::play, "YES", 3},
        {"score booster in the tutorial", "scoreBooster", true, StatusGame::play, "YES", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stocks are filled, so a click that took from the wrong one would show as well.
        Modules::totalHeadStart = Modules::totalScoreBooster = 3;
        Modules::allowUseHoverbike = c.allowHoverbike;
        Modules::statusGame = c.status;
        Modules::gameGuide = c.guide;
        Modules::stepGuide = c.step;
        ButtonItemBuy* use = MakeButton(c.code, 3);
        use->ClickButton();
        EXPECT_EQ(Modules::totalHeadStart, 3);
        EXPECT_EQ(Modules::totalScoreBooster, 3);
        EXPECT_FALSE(Modules::useCable);
        EXPECT_EQ(Modules::stepGuide, c.step);
        // Removes this row's button, so the next row works with its own alone.
        Destroy(use->gameObject());
    }
}

TEST_F(ButtonItemBuyTest, AtTheTutorialsHeadStartStepTheTutorialEnds) {
    GameObject* guide = UiBuilder::AddElement("PanelGameGuide", nullptr)->gameObject();
    Text* text = UiBuilder::AddLabel("TextGuide", guide, "Tap the button", 20.0f);
    Image* icon = UiBuilder::AddImage("IconItemBuy", guide, {40.0f, 40.0f}, glm::vec4(1.0f));
    // Only the panel is handed over; the click has to reach the label and the icon through it.
    Modules::panelGameGuide = guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 5;
    Modules::totalHeadStart = 1;
    ButtonItemBuy* use = MakeButton("headStart", 1);
    use->ClickButton();
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Saved("SaveGameGuide"), "NO");
    EXPECT_EQ(text->text(), "Gorgeous moves!\n<color=lime>Let's GO!</color>");
    EXPECT_FALSE(icon->enabled());
    EXPECT_TRUE(Modules::useCable);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    // The panel stays up for about a second with its closing words: still there after 0.9 s, gone
    // by 1.1 s.
    Run(0.9f);
    EXPECT_TRUE(guide->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(guide->activeSelf());
}

}  // namespace
}  // namespace rl::testing
