// The power-up timer bars (slots, restart, closing and the column moving down, counting per
// physics step), the banners and the score count-up.
#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <vector>

#include "core/effect_up_score.h"
#include "core/modules.h"
#include "core/panel_show_use_item.h"
#include "core/run_feedback.h"
#include "core_fixture.h"
#include "platform/ads/ads_provider.h"
#include "platform/animation/dialog_animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl {
namespace {

// Sets up a canvas, a container for the bars and two bar templates, then drives RunFeedback and
// looks at what appears on screen. SetPanelShowItem puts PanelShowUseItem bars in the container,
// Bars and Bar find them again, and Steps moves the world on so that they count and close. The
// banner and score tests build their own canvas and use the same stepping. Much of the state lives
// in the static Modules hub, so each test sets durations, flags and coins there before the call
// that reads them.
class FeedbackPanelsTest : public testing::CoreTest {
protected:
    // The base set-up must come first: it resets the world and the hub, which would wipe out the
    // objects and fields assigned below.
    void SetUp() override {
        CoreTest::SetUp();
        RunFeedback::ResetState();
        Canvas* canvas = Canvas::Create("Canvas");
        Modules::containMesItems = UiBuilder::AddElement("Bars", canvas->gameObject())->gameObject();
        Modules::panelShowEatItemsLeft = BarTemplate(canvas->gameObject(), "Left");
        Modules::panelShowEatItemsRight = BarTemplate(canvas->gameObject(), "Right");
        Modules::statusGame = StatusGame::play;
    }
    // The template hangs under the canvas, outside the bar container, and is inactive, so Bars
    // never counts it.
    static GameObject* BarTemplate(GameObject* parent, const char* name) {
        GameObject* bar = UiBuilder::AddElement(name, parent)->gameObject();
        UiBuilder::AddImage("Icon", bar, {10.0f, 10.0f}, glm::vec4(1.0f));
        UiBuilder::AddImage("RunTime", bar, {10.0f, 10.0f}, glm::vec4(1.0f))->type = Image::Type::Filled;
        UiBuilder::AddLabel("Number", bar, "", 12.0f);
        DialogAnimator::Make(bar);
        bar->SetActive(false);
        return bar;
    }
    // Leaves out bars already marked for destruction, which can still be children of the
    // container.
    static std::vector<PanelShowUseItem*> Bars() {
        std::vector<PanelShowUseItem*> bars;
        GameObject* c = Modules::containMesItems.get();
        for (size_t i = 0; i < c->childCount(); ++i)
            if (auto* b = c->child(i)->GetComponent<PanelShowUseItem>(); b && !c->child(i)->isDestroying()) bars.push_back(b);
        return bars;
    }
    // Gives nullptr when no live bar shows the item, so a test must know the bar exists before
    // reading through the result.
    static PanelShowUseItem* Bar(TypeItems item) {
        for (PanelShowUseItem* b : Bars())
            if (b->codeItemNow == item) return b;
        return nullptr;
    }
    // Each frame lasts 0.02 s, one physics step at normal time scale, so 50 steps make a second.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(0.02);
    }
};

TEST(FeedbackSlots, ChoosesTheFirstFreeSlotOrTheFirstFreeOddOneWithRunStartItems) {
    // Without run-start items the lowest free slot wins, so {0, 1} gives 2 and {1, 2} gives 0.
    // With them only odd slots count: {1, 3} gives 5, and {3} goes back to 1.
    struct Case {
        std::vector<int> used;
        bool owns;
        int slot;
    } cases[] = {
        {{}, false, 0}, {{}, true, 1}, {{0}, false, 1}, {{0, 1}, false, 2}, {{1, 2}, false, 0},
        {{1}, true, 3}, {{1, 3}, true, 5}, {{3}, true, 1}, {{0}, true, 1}, {{0, 2, 4}, false, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RunFeedback::ChooseSlot(c.used, c.owns), c.slot) << "case slot " << c.slot;
}

TEST_F(FeedbackPanelsTest, WithHeadStartsOwnedBarsTakeTheRightColumnAndCloseUpWhenOneEnds) {
    // Head starts in stock select the odd-slot rule, so three bars land on 1, 3 and 5.
    Modules::totalHeadStart = 2;
    RunFeedback::SetPanelShowItem(TypeItems::magnet, nullptr);
    RunFeedback::SetPanelShowItem(TypeItems::sneaker, nullptr);
    RunFeedback::SetPanelShowItem(TypeItems::xpoint, nullptr);
    Steps(1);
    ASSERT_EQ(Bars().size(), 3u);
    EXPECT_EQ(Bar(TypeItems::magnet)->numberSlot, 1);
    EXPECT_EQ(Bar(TypeItems::sneaker)->numberSlot, 3);
    EXPECT_EQ(Bar(TypeItems::xpoint)->numberSlot, 5);

    Bar(TypeItems::magnet)->RemovePanel(false);
    Steps(25);  // the bar closes, and 0.3 s later it goes
    ASSERT_EQ(Bars().size(), 2u);
    // The bars move down by two slots, not one, which keeps them in the odd column: 3 becomes 1
    // and 5 becomes 3.
    EXPECT_EQ(Bar(TypeItems::sneaker)->numberSlot, 1);
    EXPECT_EQ(Bar(TypeItems::xpoint)->numberSlot, 3);
}

TEST_F(FeedbackPanelsTest, PickingTheSamePowerUpAgainRestartsItsBar) {
    // Equal ends leave nothing to chance: 5 s at 0.02 s a step is exactly 250 steps.
    Modules::timeUseMagnet = {5.0f, 5.0f};
    RunFeedback::SetPanelShowItem(TypeItems::magnet, nullptr);
    Steps(100);
    PanelShowUseItem* bar = Bar(TypeItems::magnet);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->totalTime, 250);
    EXPECT_EQ(bar->runTimeCool, 100);
    RunFeedback::SetPanelShowItem(TypeItems::magnet, nullptr);
    // The pointer taken before the second pick-up is still the one live bar; its count goes back
    // to 0 and no second bar appears.
    EXPECT_EQ(Bars().size(), 1u);
    EXPECT_EQ(bar->runTimeCool, 0);
}

TEST_F(FeedbackPanelsTest, ABarsDurationIsAnyTimeInItsRangeRoundedSoTheEndsComeUpHalfAsOften) {
    Modules::timeUseMagnet = {5.0f, 7.0f};
    RunFeedback::SetPanelShowItem(TypeItems::magnet, nullptr);
    PanelShowUseItem* bar = Bar(TypeItems::magnet);
    ASSERT_NE(bar, nullptr);
    // Rounding a uniform time between 5 and 7 gives 5 only from the half second up to 5.5, 6 from
    // the full second around it, and 7 from the last half: shares of 0.25, 0.50 and 0.25. With
    // 4000 draws the 0.04 tolerance is about five standard deviations, so a chance failure is very
    // unlikely.
    constexpr int kDraws = 4000;
    int seconds[3] = {};
    for (int i = 0; i < kDraws; ++i) {
        bar->ResetTime({5.0f, 7.0f});
        ASSERT_EQ(bar->totalTime % 50, 0);  // whole seconds of 0.02 s steps
        const int s = bar->totalTime / 50;
        ASSERT_TRUE(s >= 5 && s <= 7) << s;
        ++seconds[s - 5];
    }
    EXPECT_NEAR(seconds[0] / double(kDraws), 0.25, 0.04);
    EXPECT_NEAR(seconds[1] / double(kDraws), 0.50, 0.04);
    EXPECT_NEAR(seconds[2] / double(kDraws), 0.25, 0.04);
}

TEST_F(FeedbackPanelsTest, BarsCountOnlyInPlayAndNotDuringFlightsExceptTheFlightsOwn) {
    Modules::timeUseMagnet = Modules::timeUseRocket = {5.0f, 5.0f};
    RunFeedback::SetPanelShowItem(TypeItems::magnet, nullptr);
    RunFeedback::SetPanelShowItem(TypeItems::jetpack, nullptr);
    Steps(11);
    // Both bars have counted 11 steps by now. During the flight the magnet stays at 11 while the
    // jetpack goes on to 21.
    Modules::useRocket = true;
    Steps(10);
    EXPECT_EQ(Bar(TypeItems::magnet)->runTimeCool, 11);
    EXPECT_EQ(Bar(TypeItems::jetpack)->runTimeCool, 21);
    Modules::useRocket = false;
    Time::SetTimeScale(0.0f);  // paused: no physics steps
    for (int i = 0; i < 20; ++i) World::Get().Frame(0.02);
    EXPECT_EQ(Bar(TypeItems::magnet)->runTimeCool, 11);
    Time::SetTimeScale(1.0f);
    // Leaving play removes the bars altogether; it does not just stop their counting.
    Modules::statusGame = StatusGame::over;
    Steps(2);
    EXPECT_TRUE(Bars().empty());
}

TEST_F(FeedbackPanelsTest, BannersKeepAWinOrLossOnScreenAndPayARaceRewardOnlyWithATitle) {
    Canvas* canvas = Canvas::Create("Banners");
    // The order of children matters: the glow is child 0 and the label holder child 1, and the
    // checks below reach the texts by those indices.
    auto banner = [&](const char* name, int labels) {
        GameObject* b = UiBuilder::AddElement(name, canvas->gameObject())->gameObject();
        UiBuilder::AddElement("Glow", b);
        GameObject* holder = UiBuilder::AddElement("Labels", b)->gameObject();
        for (int i = 0; i < labels; ++i) UiBuilder::AddLabel("T" + std::to_string(i), holder, "", 20.0f);
        b->SetActive(false);
        return b;
    };
    GameObject* road = banner("Road", 2);
    Modules::panelTextEffectBonus = road;
    RunFeedback::ShowMessageBonusRoad(0);
    Text* top = road->child(1)->child(0)->GetComponent<Text>();
    const std::string won = top->text();
    // While the banner is still active, message 2 leaves the text of message 0 alone. Once the
    // banner is hidden, the same call writes its own words.
    RunFeedback::ShowMessageBonusRoad(2);
    EXPECT_EQ(top->text(), won);
    road->SetActive(false);
    RunFeedback::ShowMessageBonusRoad(2);
    EXPECT_EQ(top->text(), "BONUS");
    EXPECT_EQ(road->child(1)->child(1)->GetComponent<Text>()->text(), "ROAD");

    GameObject* race = banner("Race", 3);
    Modules::panelTextEffectWinLose = race;
    Modules::totalCoin = 10;
    // An empty title pays nothing and hides the reward label, so the coins stay at 10. The titled
    // call that follows adds 50 and makes 60.
    RunFeedback::ShowMessageWinLose(0, "", 50);
    EXPECT_EQ(Modules::totalCoin, 10);
    EXPECT_FALSE(race->child(1)->child(2)->activeSelf());
    RunFeedback::ShowMessageWinLose(0, "WIN 2 TIMES", 50);
    EXPECT_EQ(Modules::totalCoin, 60);
    EXPECT_EQ(race->child(1)->child(2)->GetComponent<Text>()->text(), "+50 COINS");
}

TEST_F(FeedbackPanelsTest, ScoreCountUpPulsesForTwelveStepsAndEndsOnTheTargetInItsOwnLook) {
    Canvas* canvas = Canvas::Create("Score");
    Text* label = UiBuilder::AddLabel("Score", canvas->gameObject(), "0", 20.0f);
    auto* effect = label->gameObject()->AddComponent<EffectUpScore>();
    Steps(1);
    effect->StartEffect(1000.0f);
    float peak = 0.0f;
    int steps = 0;
    // The limit of 50 turns an effect that never finishes into a failed step count instead of an
    // endless loop.
    while (effect->mesEffect && steps < 50) {
        Steps(1);
        ++steps;
        peak = std::max(peak, label->fontSize);
        EXPECT_LE(std::stoi(label->text()), 1000);
    }
    EXPECT_EQ(steps, 12);
    // The font grows by a quarter at its largest, from 20 to 25, and must be back at 20 when the
    // effect ends.
    EXPECT_NEAR(peak, 25.0f, 1e-4f);
    EXPECT_EQ(label->text(), "1000");
    EXPECT_FLOAT_EQ(label->fontSize, 20.0f);
}

TEST_F(FeedbackPanelsTest, ScoreCountUpWaitsWhileAnAdvertCoversTheScreen) {
    // Only CoversScreen matters here; the other overrides do nothing. The test keeps its own
    // pointer so it can uncover the screen after installing the provider.
    struct CoveringAds : AdsProvider {
        bool covers = true;
        void Initialize() override {}
        void ShowSplash() override {}
        void AddBanner(BannerPosition) override {}
        void RemoveBanner(BannerPosition) override {}
        bool HasBanner(BannerPosition) const override { return false; }
        void ShowInterstitial() override {}
        void LoadInterstitial() override {}
        bool CoversScreen() const override { return covers; }
    };
    auto ads = std::make_shared<CoveringAds>();
    AdsProvider::Install(ads);
    Canvas* canvas = Canvas::Create("Score");
    Text* label = UiBuilder::AddLabel("Score", canvas->gameObject(), "0", 20.0f);
    auto* effect = label->gameObject()->AddComponent<EffectUpScore>();
    Steps(1);
    effect->StartEffect(1000.0f);
    // Thirty steps are more than the twelve a full count takes, so a label still at "0" shows that
    // the effect is waiting.
    Steps(30);
    EXPECT_EQ(label->text(), "0");  // not counted unseen
    EXPECT_TRUE(effect->mesEffect);
    ads->covers = false;
    // The full twelve steps are still to run, so the wait used up none of them.
    Steps(12);
    EXPECT_FALSE(effect->mesEffect);
    EXPECT_EQ(label->text(), "1000");
    // The provider is installed through a static call, so it is taken out here to keep later tests
    // from finding a covered screen.
    AdsProvider::Install(nullptr);
}

TEST_F(FeedbackPanelsTest, ScoreCountUpShowsHalvesRoundedToEven) {
    Canvas* canvas = Canvas::Create("Score");
    Text* label = UiBuilder::AddLabel("Score", canvas->gameObject(), "0", 20.0f);
    auto* effect = label->gameObject()->AddComponent<EffectUpScore>();
    Steps(1);
    effect->StartEffect(25.0f);  // 2.5 a step
    // The running values are 2.5, 5, 7.5 and 10. A half goes to the even neighbour, so 2.5 shows
    // as 2 but 7.5 as 8.
    const char* shown[] = {"2", "5", "8", "10"};
    for (const char* text : shown) {
        Steps(1);
        EXPECT_EQ(label->text(), text);
    }
}

}  // namespace
}  // namespace rl
