// The main page's touch input and run start, driven through the engine's real input routing: a
// finger pressed on the play area, moved over frames and lifted, with the page's runner commands
// recorded in place of a runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "tests/support/ui_frames.h"

namespace rl {
namespace {

using Move = PageMainGame::Move;

class PageMainGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        Modules::Reset();
        UiSystem::Get().eventSystem().Reset();
        Screen::SetSize(480, 800);
    }
    void TearDown() override {
        Screen::SetSize(540, 960);
        World::Reset();
        Modules::Reset();
    }

    // The page on a camera object; `setup` fills scene references before it wakes up.
    PageMainGame* MakePage(const std::function<void(PageMainGame&)>& setup = {}) {
        GameObject* cam = GameObject::Create("MainCamera");
        PageMainGame* page = nullptr;
        {
            World::BuildScope scope;
            page = cam->AddComponent<PageMainGame>();
            if (setup) setup(*page);
        }
        page->commandSink = [this](Move m, bool fresh) { moves.emplace_back(m, fresh); };
        Frame();  // Start: the reset
        return page;
    }
    static void Frame(int n = 1) { rl::testing::UiFrames(n); }
    static void Press(glm::vec2 p) {
        Input::QueuePointerDown(0, p);
        Input::QueueFrameBreak();
        Frame();
    }
    static void MoveTo(glm::vec2 p) {
        Input::QueuePointerMove(0, p);
        Input::QueueFrameBreak();
        Frame();
    }
    static void Release(glm::vec2 p) {
        Input::QueuePointerUp(0, p);
        Input::QueueFrameBreak();
        Frame();
    }
    static void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }
    // A press at the centre dragged by `d` pixels and lifted.
    void Drag(glm::vec2 d) {
        const glm::vec2 c(Screen::width() * 0.5f, Screen::height() * 0.5f);
        Press(c);
        MoveTo(c + d);
        Release(c + d);
    }

    std::vector<std::pair<Move, bool>> moves;
};

TEST_F(PageMainGameTest, SwipeThresholdsScaleWithTheScreenAndTheSensitivity) {
    struct Case {
        int w, h;
        glm::vec2 drag;
        int expectedMoves;
        Move move;
    };
    // Sensitivity 60 makes both thresholds 48 reference pixels: 48 and 115.2 screen pixels high
    // on the two screens, 48 and 108 wide.
    const Case cases[] = {
        {480, 800, {48.0f, 0.0f}, 0, Move::right},   {480, 800, {49.0f, 0.0f}, 1, Move::right},
        {480, 800, {-49.0f, 0.0f}, 1, Move::left},   {480, 800, {0.0f, 48.0f}, 0, Move::up},
        {480, 800, {0.0f, -49.0f}, 1, Move::down},   {1080, 1920, {108.0f, 0.0f}, 0, Move::right},
        {1080, 1920, {109.0f, 0.0f}, 1, Move::right}, {1080, 1920, {0.0f, 115.0f}, 0, Move::up},
        {1080, 1920, {0.0f, 116.0f}, 1, Move::up},
        // Exactly diagonal counts as vertical.
        {480, 800, {60.0f, 60.0f}, 1, Move::up},     {480, 800, {-60.0f, -60.0f}, 1, Move::down},
    };
    PageMainGame* page = MakePage();
    EXPECT_FLOAT_EQ(page->minSwipeDistX, 48.0f);
    EXPECT_FLOAT_EQ(page->minSwipeDistY, 48.0f);
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        moves.clear();
        Frame(20);  // past the double-tap memory of the previous case
        Drag(c.drag);
        ASSERT_EQ(static_cast<int>(moves.size()), c.expectedMoves) << c.w << "x" << c.h << " drag " << c.drag.x << "," << c.drag.y;
        if (c.expectedMoves == 1) {
            EXPECT_EQ(moves[0].first, c.move) << c.drag.x << "," << c.drag.y;
            EXPECT_TRUE(moves[0].second);  // the first swipe of a press may be queued
        }
    }
}

TEST_F(PageMainGameTest, OnePressGivesOneSwipeUntilReleased) {
    PageMainGame* page = MakePage();
    const glm::vec2 c(240.0f, 400.0f);
    Press(c);
    MoveTo(c + glm::vec2(70.0f, 0.0f));
    // Held after the swipe and dragged back the other way, then on up and down: nothing more.
    MoveTo(c + glm::vec2(-80.0f, 0.0f));
    MoveTo(c + glm::vec2(-80.0f, 150.0f));
    MoveTo(c + glm::vec2(-80.0f, -150.0f));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, Move::right);
    EXPECT_EQ(page->oldSwipe, "right");
    Release(c + glm::vec2(-80.0f, -150.0f));
    EXPECT_EQ(page->oldSwipe, "");
    Frame(20);
    Drag({-70.0f, 0.0f});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].first, Move::left);

    // While the clock is stopped every frame acts as a release: a drag swipes nothing.
    Frame(20);
    Press(c);
    Time::SetTimeScale(0.0f);
    MoveTo(c + glm::vec2(0.0f, 200.0f));
    Time::SetTimeScale(1.0f);
    MoveTo(c + glm::vec2(0.0f, 260.0f));
    Release(c + glm::vec2(0.0f, 260.0f));
    EXPECT_EQ(moves.size(), 2u);
}

TEST_F(PageMainGameTest, TwoTapsWithinAQuarterSecondUseTheHoverboardOnce) {
    MakePage();
    auto skis = [this] { return std::count(moves.begin(), moves.end(), std::make_pair(Move::skis, false)); };
    const glm::vec2 p(200.0f, 300.0f);
    Tap(p);
    Frame(3);
    Tap(p + glm::vec2(5.0f, 0.0f));
    EXPECT_EQ(skis(), 1);
    // A third tap right after starts a new detection rather than a second hoverboard.
    Tap(p);
    EXPECT_EQ(skis(), 1);
    Tap(p);
    EXPECT_EQ(skis(), 2);
    // Slower than 0.25 s apart: two single taps.
    Frame(20);
    Tap(p);
    Frame(18);
    Tap(p);
    EXPECT_EQ(skis(), 2);
    // Too far apart: two single taps as well.
    Frame(20);
    Tap(p);
    Tap(p + glm::vec2(11.0f, 0.0f));
    EXPECT_EQ(skis(), 2);
    // A swipe, then at once a touch where it began: a swipe is no tap, so no hoverboard.
    Frame(20);
    Drag({0.0f, -200.0f});
    Tap(glm::vec2(Screen::width() * 0.5f, Screen::height() * 0.5f));
    EXPECT_EQ(skis(), 2);
}

TEST_F(PageMainGameTest, ArrowKeysSwipeAndSpaceDoubleTaps) {
    MakePage();
    const std::pair<KeyCode, Move> keys[] = {{KeyCode::LeftArrow, Move::left},
                                             {KeyCode::RightArrow, Move::right},
                                             {KeyCode::UpArrow, Move::up},
                                             {KeyCode::DownArrow, Move::down},
                                             {KeyCode::Space, Move::skis}};
    for (const auto& [key, move] : keys) {
        moves.clear();
        Input::QueueKey(key, true);
        Input::QueueFrameBreak();
        Input::QueueKey(key, false);
        Input::QueueFrameBreak();
        Frame(3);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].first, move);
    }
}

TEST_F(PageMainGameTest, RunStartButtonsFollowTheStock) {
    struct Case {
        int headStarts, boosters;
        std::vector<std::pair<std::string, float>> buttons;  // name and height, in order
    };
    const Case cases[] = {
        {0, 0, {}},
        {2, 0, {{"headStart", 0.0f}}},
        {0, 3, {{"scoreBooster", 0.0f}}},
        {1, 1, {{"headStart", 0.0f}, {"scoreBooster", 120.0f}}},
    };
    for (const Case& c : cases) {
        World::Reset();
        Modules::Reset();
        Modules::gameGuide = "NO";
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        GameObject* hud = nullptr;
        PageMainGame* page = MakePage([&hud](PageMainGame& p) {
            hud = GameObject::Create("Hud");
            p.containUIPlay = hud;
            p.containButtonBuy = UiBuilder::AddElement("ContainButtonBuy", hud)->gameObject();
            GameObject* tmpl = UiBuilder::AddElement("PanelShowBuyItems", hud)->gameObject();
            UiBuilder::AddLabel("Number", tmpl, "", 20.0f);
            tmpl->SetActive(false);
            p.panelShowBuyItems = tmpl;
        });
        ASSERT_FALSE(hud->activeSelf());
        page->ClickPlayGame();
        Frame(3);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_TRUE(hud->activeSelf());
        GameObject* container = page->containButtonBuy.get();
        ASSERT_EQ(container->childCount(), c.buttons.size()) << c.headStarts << " " << c.boosters;
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            GameObject* b = container->child(i);
            EXPECT_EQ(b->name, c.buttons[i].first);
            EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->anchoredPosition.y, c.buttons[i].second);
        }
    }
}

TEST_F(PageMainGameTest, MenuCountersStartAtTheStockAndRiseOnlyWithAGain) {
    Modules::totalSkis = 4;
    Modules::totalKey = 2;
    Text* boards = nullptr;
    GameObject* parent = nullptr;
    PageMainGame* page = MakePage([&](PageMainGame& p) {
        parent = UiBuilder::AddElement("PanelSkis", nullptr)->gameObject();
        p.parentSkis = parent;
        boards = UiBuilder::AddLabel("TextSkis", parent, "0", 20.0f);
        p.textSkis = boards;
        p.textKey = UiBuilder::AddLabel("TextKey", nullptr, "0", 20.0f);
        GameObject* effect = UiBuilder::AddElement("EffectAddPoint", nullptr)->gameObject();
        UiBuilder::AddLabel("TextXPoint", effect, "", 20.0f);
        effect->SetActive(false);
        p.panelEffectAddPoint = effect;
    });
    EXPECT_EQ(boards->text(), "4");
    EXPECT_EQ(page->textKey->text(), "2");
    Frame(150);  // past the first pass: nothing was won
    EXPECT_EQ(parent->childCount(), 1u);  // only the label, no floating "+4"
    Modules::totalSkis = 5;
    bool rose = false;  // "+1" rises at the next pass
    for (int i = 0; i < 150 && !rose; ++i, Frame()) rose = parent->childCount() == 2u;
    EXPECT_TRUE(rose);
    Frame(60);
    EXPECT_EQ(boards->text(), "5");
}

TEST_F(PageMainGameTest, RateDialogOffersItselfFromTheThirdLaunch) {
    struct Case {
        int launches, clickRate;
        bool offered;
    };
    const Case cases[] = {{2, 0, false}, {3, 0, true}, {1000, 0, true}, {3, 1, false}};
    for (const Case& c : cases) {
        World::Reset();
        Modules::Reset();
        Modules::totalUseGame = c.launches;
        Modules::clickRate = c.clickRate;
        GameObject* rate = nullptr;
        MakePage([&rate](PageMainGame& p) {
            p.containUIMenu = GameObject::Create("Menu");
            rate = GameObject::Create("RateBox");
            rate->SetActive(false);
            p.rateBox = rate;
        });
        Frame(30);
        EXPECT_FALSE(rate->activeSelf()) << "not before a second has passed";
        Frame(40);
        EXPECT_EQ(rate->activeSelf(), c.offered) << c.launches << " launches, clickRate " << c.clickRate;
    }
}

}  // namespace
}  // namespace rl
