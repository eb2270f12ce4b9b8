// The box page after a run: boxes open one at a time, every reward is credited and saved at once,
// the draw follows the odds table, stock rewards stop at their limits, and the tap after the last
// box goes on to the next page (or the menu when that page is missing).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/item_bonus_information.h"
#include "progression/page_open_mystery_box.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

// Stands in for the page after the box page, on its "MainCamera" child.
class NextPage : public Behaviour<NextPage> {
public:
    int starts = 0;
    // Registered under the name "CallStart" in SetUp, so the count tells whether the box page
    // started this page, and that it did so just once.
    void CallStart() { ++starts; }
};

// The three tables and Wallet share one index, the reward code: 0 coins, 1 keys, 2 hoverboards, 3
// head starts, 4 score boosters. A change to the order must be made in all of them.
constexpr const char* kNames[] = {"COIN PACKAGE", "KEY PACKAGE", "HOVERBOARD", "HEADSTART", "SCOREBOOSTER"};
constexpr const char* kSaveKeys[] = {"SaveCoin", "SaveKey", "SaveSkis", "SaveHeadStart", "SaveScoreBooster"};
const glm::vec2 kRanges[] = {{100.0f, 1000.0f}, {1.0f, 3.0f}, {1.0f, 3.0f}, {1.0f, 2.0f}, {1.0f, 2.0f}};

// Returns a reference, so tests can set a stock as well as read it. Any code outside 0 to 3 lands
// on the score boosters, which is why the tests assert that a drawn code is not negative before
// using it.
int& Wallet(int code) {
    switch (code) {
        case 0: return Modules::totalCoin;
        case 1: return Modules::totalKey;
        case 2: return Modules::totalSkis;
        case 3: return Modules::totalHeadStart;
        default: return Modules::totalScoreBooster;
    }
}

class MysteryBoxTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PageOpenMysteryBox::RegisterOperations();
        OperationRegistry::Register<NextPage>("CallStart", &NextPage::CallStart);
        main = GameObject::Create("ContainMainGame");
        Modules::containMainGame = main;
        root = GameObject::Create("ContainOpenBox");
        page = GameObject::Create("MainCamera", root)->AddComponent<PageOpenMysteryBox>();
        GameObject* templates = GameObject::Create("Templates", root);
        page->mysteryBox = GameObject::Create("Box", templates);
        page->effectAura = GameObject::Create("Aura", templates);
        // The kind serves as list position, codeItem and indexInfo alike, so a drawn kind, its
        // template and its row in the tables above all agree.
        for (int kind = 0; kind < PageOpenMysteryBox::kRewardKinds; ++kind) {
            GameObject* t = GameObject::Create("Reward" + std::to_string(kind), templates);
            auto* info = t->AddComponent<ItemBonusInformation>();
            info->codeItem = info->indexInfo = kind;
            info->valueItem = kRanges[kind];
            page->listItemBonus.emplace_back(t);
        }
        // The templates hang under an inactive parent, so none of them is active in the scene
        // itself.
        templates->SetActive(false);
        page->containItemBonus = GameObject::Create("ContainItemBonus", root);
        GameObject* c = Canvas::Create("Canvas", root)->gameObject();
        page->textKey = UiBuilder::AddLabel("Key", c, "", 20.0f);
        page->textCoin = UiBuilder::AddLabel("Coin", c, "", 20.0f);
        page->textBox = UiBuilder::AddLabel("Boxes", c, "", 20.0f);
        page->textStatus = UiBuilder::AddLabel("Status", c, "", 20.0f);
        page->textTitleItem = UiBuilder::AddLabel("Title", c, "", 20.0f);
        page->textNoteItem = UiBuilder::AddLabel("Note", c, "", 20.0f);
        // The page starts hidden; tests open it through HandleGameOver, or by activating the root
        // and calling CallStart themselves.
        root->SetActive(false);
        Modules::containOpenBox = root;
        Modules::totalScore = 1000.0f;  // no new best
        World::Get().Frame(0.02);
    }

    // Writes the new page into the given Modules field, which is where the box page looks for its
    // successor. The page is left inactive, with its component on a "MainCamera" child just like
    // the box page.
    NextPage* MakeNextPage(const char* name, Handle<GameObject>& field) {
        GameObject* p = GameObject::Create(name);
        p->SetActive(false);
        field = p;
        return GameObject::Create("MainCamera", p)->AddComponent<NextPage>();
    }
    static void Run(float seconds) {
        // The small slack absorbs the rounding error of adding 0.02f again and again, which could
        // otherwise cost an extra frame. Times are rounded up to whole frames: 0.3 gives 15
        // frames, 1.05 gives 53, or 1.06 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) World::Get().Frame(0.02);
    }
    // Opens the current box and waits until the reward may be tapped away.
    void OpenBox() {
        // The wait has to outlast both the half second until the reward is out and the full second
        // during which a further tap is ignored.
        page->TapScene();
        Run(1.05f);
    }
    bool TitleShown() const { return page->textTitleItem->gameObject()->activeSelf(); }

    GameObject* main = nullptr;
    GameObject* root = nullptr;
    PageOpenMysteryBox* page = nullptr;
};

TEST_F(MysteryBoxTest, ThreeBoxesOpenOneByOneEachCreditSavedAndTheLastTapGoesOnToTheLeaderboards) {
    NextPage* boards = MakeNextPage("ContainAchievement", Modules::containAchievement);
    Modules::totalCoin = 1000, Modules::totalKey = 2, Modules::totalSkis = 5;
    Modules::totalMysteryBox = 3;
    Modules::HandleGameOver();
    ASSERT_TRUE(root->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");

    for (int box = 0; box < 3; ++box) {
        SCOPED_TRACE("box " + std::to_string(box));
        ASSERT_NE(page->mysteryBoxUse(), nullptr);
        EXPECT_EQ(page->textStatus->text(), "Tap to open!");
        EXPECT_EQ(page->textBox->text(), std::to_string(3 - box));
        EXPECT_FALSE(TitleShown());
        // Every stock is noted before the tap, so the check after it can prove that the drawn kind
        // grew by the amount and the other four did not move.
        int before[PageOpenMysteryBox::kRewardKinds];
        for (int k = 0; k < PageOpenMysteryBox::kRewardKinds; ++k) before[k] = Wallet(k);

        page->TapScene();
        page->TapScene();  // a quick second tap opens nothing more
        Run(0.3f);
        EXPECT_FALSE(page->openDone());
        // The tap alone does not use up the box: the count drops from 3 - box to 2 - box only once
        // the reward is out.
        EXPECT_EQ(Modules::totalMysteryBox, 3 - box);
        Run(0.3f);  // the reward is out after half a second
        ASSERT_TRUE(page->openDone());
        EXPECT_EQ(Modules::totalMysteryBox, 2 - box);
        EXPECT_EQ(page->mysteryBoxUse(), nullptr);  // the box burst
        const int code = page->lastCodeItem(), amount = page->lastAmount();
        ASSERT_GE(code, 0);
        // Plain addition holds here because the stock limits stay out of reach: starting from
        // none, three boxes give at most 6 head starts or 6 score boosters, against limits of 10
        // and 7.
        for (int k = 0; k < PageOpenMysteryBox::kRewardKinds; ++k)
            EXPECT_EQ(Wallet(k), before[k] + (k == code ? amount : 0)) << "kind " << k;
        EXPECT_EQ(SaveLoadData::LoadData(kSaveKeys[code], true), std::to_string(Wallet(code)));
        // Coins and keys read like "300 COIN PACKAGE", while the counted items from code 2 on read
        // like "2x HOVERBOARD".
        EXPECT_EQ(page->textTitleItem->text(),
                  std::to_string(amount) + (code >= 2 ? "x " : " ") + kNames[code]);
        EXPECT_TRUE(TitleShown());
        EXPECT_EQ(page->textStatus->text(), "Tap to continue");

        page->TapScene();  // within a second of the opening tap: ignored
        EXPECT_TRUE(page->openDone());
        // 0.6 s have passed since the opening tap; these 23 frames bring it to 1.06 s, just past
        // the second in which taps are ignored.
        Run(0.45f);
        page->TapScene();
        // After the first two boxes the tap must leave the page up with the next box ready. The
        // third tap closes it, which is checked below the loop.
        if (box < 2) {
            EXPECT_FALSE(page->openDone());
            EXPECT_TRUE(root->activeSelf());
        }
    }
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(boards->starts, 1);
    EXPECT_TRUE(Modules::containAchievement->activeSelf());
    EXPECT_EQ(Modules::totalMysteryBox, 0);
}

TEST_F(MysteryBoxTest, TheDrawFollowsTheOddsTableAndEveryKindComesUpWithItsAmounts) {
    // Both ends of each band are tested: 0 to 39 coins, 40 to 59 keys, 60 to 74 hoverboards, 75 to
    // 89 head starts, 90 to 99 score boosters. That makes 40, 20, 15, 15 and 10 draws in a
    // hundred.
    const std::pair<int, int> table[] = {{0, 0},  {39, 0}, {40, 1}, {59, 1}, {60, 2},
                                         {74, 2}, {75, 3}, {89, 3}, {90, 4}, {99, 4}};
    for (auto [r, kind] : table) EXPECT_EQ(PageOpenMysteryBox::KindOfDraw(r), kind) << "r " << r;

    root->SetActive(true);
    int seen[PageOpenMysteryBox::kRewardKinds] = {};
    // Fixed seeds make each run draw the same rewards, so the comparisons of counts below cannot
    // fail by chance. By the odds, 300 draws should give about 120 coin, 60 key and 30 score
    // booster rewards.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random::InitState(seed);
        Modules::totalMysteryBox = 1;
        Modules::totalHeadStart = Modules::totalScoreBooster = 0;
        page->CallStart();
        // Called directly, without a tap or any frames, so each seed costs one draw and no
        // waiting.
        page->CreateItemBonus();
        const int code = page->lastCodeItem(), amount = page->lastAmount();
        ASSERT_GE(code, 0);
        ++seen[code];
        EXPECT_GE(amount, kRanges[code].x) << "seed " << seed;
        EXPECT_LE(amount, kRanges[code].y) << "seed " << seed;
        if (code == 0) {
            EXPECT_EQ(amount % 100, 0) << "seed " << seed;
        }
    }
    for (int k = 0; k < PageOpenMysteryBox::kRewardKinds; ++k) EXPECT_GT(seen[k], 0) << "kind " << k;
    // Coins are the most common reward, score boosters the rarest.
    EXPECT_GT(seen[0], seen[1]);
    // Kinds 2 and 3 have equal odds, so their counts are not compared with each other.
    EXPECT_GT(seen[1], seen[4]);
}

TEST_F(MysteryBoxTest, CoinsRoundToHundredsAndStockRewardsStopAtTheirLimits) {
    // Halfway values go to the even hundred: 250 falls to 200, while 150 and 350 rise to 200 and
    // 400. The smallest reward is 100, so 40 does not become 0.
    const std::pair<int, int> coins[] = {{149, 100}, {150, 200}, {250, 200}, {350, 400}, {40, 100}, {1000, 1000}};
    for (auto [drawn, credited] : coins) EXPECT_EQ(PageOpenMysteryBox::RoundCoinReward(drawn), credited) << drawn;

    struct Case {
        int code, owned, amount, expected;
    };
    // The sums 9998 + 3, 9 + 3 and 6 + 2 are cut to 9999, 10 and 7, and a stock already at 7 stays
    // there. The keys simply add up to 8.
    const Case cases[] = {{1, 5, 3, 8}, {2, 9998, 3, 9999}, {3, 9, 3, 10}, {4, 6, 2, 7}, {4, 7, 1, 7}};
    for (const Case& c : cases) {
        Wallet(c.code) = c.owned;
        // The return value is the full amount even when only part of it fitted, which lets the
        // title show what the box held.
        EXPECT_EQ(PageOpenMysteryBox::CreditReward(c.code, c.amount), c.amount);
        EXPECT_EQ(Wallet(c.code), c.expected) << "kind " << c.code << " owned " << c.owned;
        EXPECT_EQ(SaveLoadData::LoadData(kSaveKeys[c.code], true), std::to_string(c.expected));
    }

    // Through the page: whatever is drawn, three head starts onto nine owned leave ten, and the
    // title shows what the box held.
    GameObject* headStarts = page->listItemBonus[3].get();
    // Equal ends leave the draw a single possible amount.
    headStarts->GetComponent<ItemBonusInformation>()->valueItem = {3.0f, 3.0f};
    // With every slot holding the head start template, the outcome no longer depends on which kind
    // is drawn.
    for (auto& t : page->listItemBonus) t = headStarts;
    Modules::totalHeadStart = 9;
    Modules::totalMysteryBox = 1;
    root->SetActive(true);
    // HandleGameOver is bypassed here, so the page has to be started by hand once its root is
    // active.
    page->CallStart();
    OpenBox();
    EXPECT_EQ(Modules::totalHeadStart, 10);
    EXPECT_EQ(page->textTitleItem->text(), "3x HEADSTART");
    EXPECT_EQ(page->textNoteItem->text(), "Lets you use HOVERBIKE at any time.");
}

TEST_F(MysteryBoxTest, NoBoxesSkipThePageAndTheLastTapFindsTheNextPageOrTheMenu) {
    Modules::totalMysteryBox = 0;
    Modules::HandleGameOver();
    EXPECT_FALSE(root->activeSelf());

    // No leaderboards page in the scene: back to the menu, and the count stays at 0.
    Modules::totalMysteryBox = 1;
    Modules::HandleGameOver();
    // An assertion rather than an expectation, since tapping a page that did not open would make
    // the later checks meaningless.
    ASSERT_TRUE(root->activeSelf());
    OpenBox();
    page->TapScene();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(main->activeSelf());
    EXPECT_EQ(Modules::totalMysteryBox, 0);

    // Boxes opened from the shop go back to the shop.
    NextPage* shop = MakeNextPage("ContainShopItem", Modules::containShopItem);
    // Set by hand in place of HandleGameOver, which would choose the leaderboards instead.
    Modules::nextPageOpenBox = "ShopItems";
    Modules::totalMysteryBox = 1;
    root->SetActive(true);
    page->CallStart();
    OpenBox();
    page->TapScene();
    EXPECT_EQ(shop->starts, 1);
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace rl
