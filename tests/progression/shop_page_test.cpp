// The shop page and its unfolding rows: opening fills the totals and the rows, the tabs switch the
// panels, home (or the back key) and play return to the main page; a row unfolds over its physics
// steps with the scroll effects off, folding whichever other row was open.
#include <gtest/gtest.h>

#include "platform/animation/operation_registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/scroll_rect.h"
#include "progression/button_down_item.h"
#include "progression/page_shop_items.h"
#include "shop_fixture.h"

namespace rl::testing {
namespace {

class ShopPageTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        PageShopItems::RegisterOperations();
        main = GameObject::Create("ContainMainGame");
        Modules::containMainGame = main;
        shopRoot = GameObject::Create("ContainShopItem");
        Modules::containShopItem = shopRoot;
        page = GameObject::Create("MainCamera", shopRoot)->AddComponent<PageShopItems>();
        canvas->SetParent(shopRoot, false);
        page->textCoin = coinText;
        page->textKey = UiBuilder::AddLabel("TextKey", canvas, "", 20.0f);
        page->panelUpgrades = UiBuilder::AddElement("PanelUpgrades", canvas)->gameObject();
        page->panelBuyItem = UiBuilder::AddElement("PanelBuyItem", canvas)->gameObject();
    }
    void TearDown() override {
        Input::Reset();  // no key stays pressed for the next test
        ShopTest::TearDown();
    }
    void Open() {
        main->SetActive(false);
        shopRoot->SetActive(true);
        OperationRegistry::Invoke(page->gameObject(), "CallStart");
        World::Get().Frame(0.02);
    }
    GameObject* main = nullptr;
    GameObject* shopRoot = nullptr;
    PageShopItems* page = nullptr;
};

TEST_F(ShopPageTest, OpeningShowsTheTotalsAndTheLevelsOfNowTabsSwitchAndBackKeyGoesHome) {
    UpgradeRow row = MakeUpgradeRow(0);
    Modules::totalCoin = 1234;
    Modules::totalKey = 7;
    Modules::levelUpgradeRocket = 6;  // raised elsewhere since the row was made
    Open();
    EXPECT_EQ(coinText->text(), "1234");
    EXPECT_EQ(page->textKey->text(), "7");
    EXPECT_EQ(row.cost->text(), "32000");
    EXPECT_TRUE(page->panelUpgrades->activeSelf());
    EXPECT_FALSE(page->panelBuyItem->activeSelf());
    page->ButtonBuyItemClick();
    EXPECT_FALSE(page->panelUpgrades->activeSelf());
    EXPECT_TRUE(page->panelBuyItem->activeSelf());
    page->ButtonUpgradesClick();
    EXPECT_TRUE(page->panelUpgrades->activeSelf());

    Input::QueueKey(KeyCode::Escape, true);
    World::Get().Frame(0.02);
    Input::BeginFrame();
    World::Get().Frame(0.02);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(shopRoot->activeSelf());
    EXPECT_FALSE(Modules::autoTapPlay);
}

TEST_F(ShopPageTest, PlayAsksForARunAtOnceAndRankWithoutLeaderboardsStays) {
    Open();
    page->ButtonRankClick();
    EXPECT_TRUE(shopRoot->activeSelf());
    page->ButtonPlayClick();
    EXPECT_TRUE(Modules::autoTapPlay);  // the main page (absent here) would start the run
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(shopRoot->activeSelf());
}

class FoldingRowsTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        GameObject* view = UiBuilder::AddElement("List", canvas)->gameObject();
        content = UiBuilder::AddElement("Content", view);
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        for (ButtonDownItem*& r : rows) {
            GameObject* row = UiBuilder::AddElement("Row", content->gameObject())->gameObject();
            row->AddComponent<LayoutElement>()->preferredHeight = 80.0f;
            GameObject* all = UiBuilder::AddElement("AllElements", row)->gameObject();
            r = UiBuilder::AddElement("ButDown", all)->gameObject()->AddComponent<ButtonDownItem>();
            r->listItems = content->gameObject();
            r->objParent = content;
            r->myScrollrect = scroll;
        }
        World::Get().Frame(0.02);
    }
    static float Height(ButtonDownItem* r) {
        return r->gameObject()->parent()->parent()->GetComponent<LayoutElement>()->preferredHeight;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(Time::fixedDeltaTime());
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    ButtonDownItem* rows[2] = {};
};

TEST_F(FoldingRowsTest, ARowUnfoldsInTenStepsWithScrollEffectsOffAndFoldsTheOpenOne) {
    rows[0]->ButtonClick();
    Steps(5);
    EXPECT_FLOAT_EQ(Height(rows[0]), 120.0f);
    EXPECT_EQ(scroll->elasticity, 0.0f);
    EXPECT_EQ(scroll->decelerationRate, 0.0f);
    Steps(5);
    EXPECT_FLOAT_EQ(Height(rows[0]), 160.0f);
    EXPECT_TRUE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.1f);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.135f);

    rows[1]->ButtonClick();  // only one row open at a time
    Steps(10);
    EXPECT_FLOAT_EQ(Height(rows[0]), 80.0f);
    EXPECT_FLOAT_EQ(Height(rows[1]), 160.0f);
    EXPECT_FALSE(rows[0]->statusOpen);
    rows[1]->ButtonClick();  // a tap on the open row folds it
    Steps(10);
    EXPECT_FLOAT_EQ(Height(rows[1]), 80.0f);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.1f);
}

// A tap below pointWorld (reference units) scrolls the content up as the row grows.
TEST_F(FoldingRowsTest, ATapLowOnTheScreenScrollsTheContentAlong) {
    for (const auto& [pointWorld, rise] : {std::pair{-1.0f, 0.0f}, std::pair{100000.0f, 80.0f}}) {
        SCOPED_TRACE(pointWorld);
        scroll->movementType = ScrollRect::MovementType::Unrestricted;  // the bare list has no size to keep
        rows[0]->pointWorld = pointWorld;
        content->anchoredPosition.y = 0.0f;
        rows[0]->ButtonDown();
        Steps(10);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, rise);
        rows[0]->ButtonUp();
        Steps(10);
    }
}

}  // namespace
}  // namespace rl::testing
