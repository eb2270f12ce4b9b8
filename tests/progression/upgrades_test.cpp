// Upgrade rows: the price doubles per level up to 256000, a purchase pays the shown price and
// saves coins and level at once, a refused purchase changes nothing and says why for 1 s, and
// every bought level lengthens the power-up the runner gets.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace rl::testing {
namespace {

using UpgradesTest = ShopTest;

TEST_F(UpgradesTest, PriceDoublesEveryLevelAndStopsAtTheCeiling) {
    const int prices[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000};
    UpgradeRow r = MakeUpgradeRow(2);
    for (int level = 0; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(UpgradesController::PriceAfter(level), prices[level]);
        Modules::levelUpgradeMagnet = level;
        r.row->LoadDataNow();
        EXPECT_EQ(r.cost->text(), std::to_string(prices[level]));
        EXPECT_FLOAT_EQ(r.fill->fillAmount, level / 10.0f);
    }
    // A level read from a tampered save still prices within the ceiling.
    EXPECT_EQ(UpgradesController::PriceAfter(40), 256000);
}

// Each code raises its own level, saved under its own key, and the runner's duration of that
// power-up grows by timeAddPerLevel at both ends.
TEST_F(UpgradesTest, BuyingPaysTheShownPriceSavesBothAndLengthensThatPowerUp) {
    struct Case {
        int code;
        int* level;
        const char* key;
        TypeItems kind;
    };
    const Case cases[] = {
        {0, &Modules::levelUpgradeRocket, "SaveLevelRocket", TypeItems::jetpack},
        {1, &Modules::levelUpgradePower, "SaveLevelPower", TypeItems::sneaker},
        {2, &Modules::levelUpgradeMagnet, "SaveLevelMagnet", TypeItems::magnet},
        {3, &Modules::levelUpgradeXPoint, "SaveLevelXPoint", TypeItems::xpoint},
        {4, &Modules::levelUpgradeCable, "SaveLevelCable", TypeItems::hoverbike},
        {5, &Modules::levelUpgradeSkis, "SaveLevelSkis", TypeItems::hoverboard},
    };
    Modules::totalCoin = 100000;
    int coins = Modules::totalCoin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UpgradeRow r = MakeUpgradeRow(c.code);
        *c.level = 3;
        r.row->LoadDataNow();
        const glm::vec2 before = Modules::GetTimeItemUse(c.kind);
        r.buy->ButtonClick();
        coins -= 4000;
        EXPECT_EQ(*c.level, 4);
        EXPECT_EQ(Modules::totalCoin, coins);
        EXPECT_EQ(Saved(c.key), "4");
        EXPECT_EQ(Saved("SaveCoin"), std::to_string(coins));
        EXPECT_EQ(coinText->text(), std::to_string(coins));
        EXPECT_EQ(r.cost->text(), "8000");
        EXPECT_FLOAT_EQ(r.fill->fillAmount, 0.4f);
        EXPECT_EQ(Modules::GetTimeItemUse(c.kind), before + glm::vec2(Modules::timeAddPerLevel));
        EXPECT_FALSE(r.buy->messageShown());
    }
}

TEST_F(UpgradesTest, TenPurchasesFromAFreshRowCostTheWholeLadderThenMaximumLevel) {
    UpgradeRow r = MakeUpgradeRow(4);
    Modules::totalCoin = 800000;
    for (int i = 0; i < 10; ++i) r.buy->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeCable, 10);
    EXPECT_EQ(Modules::totalCoin, 800000 - 511500);
    EXPECT_EQ(r.cost->text(), "256000");  // the top row keeps its last price
    r.buy->ButtonClick();
    EXPECT_EQ(Modules::levelUpgradeCable, 10);
    EXPECT_EQ(Modules::totalCoin, 800000 - 511500);
    EXPECT_EQ(r.note->text(), "Maximum level");
}

// Refusals change nothing, replace the bar by the reason in red for 1 s, then put the row back.
// The coin test comes first: at the top level a player short of the shown price is told so.
TEST_F(UpgradesTest, RefusalsChangeNothingAndShowTheReasonForOneSecond) {
    struct Case {
        int level;
        int coins;
        const char* message;
    };
    const Case cases[] = {{0, 499, "Not enough coin"}, {10, 300000, "Maximum level"}, {10, 1000, "Not enough coin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        KeyValueStore::UseMemory();
        Modules::levelUpgradeMagnet = c.level;
        Modules::totalCoin = c.coins;
        UpgradeRow r = MakeUpgradeRow(2);
        const glm::vec4 ownColour = r.note->color;
        r.buy->ButtonClick();
        EXPECT_EQ(Modules::levelUpgradeMagnet, c.level);
        EXPECT_EQ(Modules::totalCoin, c.coins);
        EXPECT_EQ(Saved("SaveCoin"), "");
        EXPECT_EQ(Saved("SaveLevelMagnet"), "");
        EXPECT_EQ(r.note->text(), c.message);
        EXPECT_TRUE(r.note->gameObject()->activeSelf());
        EXPECT_EQ(r.note->color, r.buy->colorError);
        EXPECT_FALSE(r.bar->activeSelf());
        Run(0.9f);
        EXPECT_FALSE(r.bar->activeSelf());
        Run(0.2f);
        EXPECT_TRUE(r.bar->activeSelf());
        EXPECT_FALSE(r.note->gameObject()->activeSelf());
        EXPECT_EQ(r.note->text(), "");
        EXPECT_EQ(r.note->color, ownColour);
    }
}

}  // namespace
}  // namespace rl::testing
