// Single-use items in the shop: the owned counts, buying one with coins (both counts saved), and
// the ceilings of head starts (10) and score boosters (7).
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace rl::testing {
namespace {

using SingleUseTest = ShopTest;

TEST_F(SingleUseTest, OwnedLabelsShowTheCountsAndTheMysteryBoxItsNote) {
    Modules::totalSkis = 7;
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 0;
    Modules::totalKey = 12;
    const std::pair<int, const char*> cases[] = {
        {1, "Total: 12"}, {2, "Total: 7"}, {3, "Use right after purchase"}, {4, "Total: 2"}, {5, "Total: 0"}};
    // The counts are set before the loop because each new row fills its label while it is being
    // made. Item 3 has no count to show, so its label carries a note instead.
    for (const auto& [code, text] : cases) {
        StockRow r = MakeStockRow(code, 100);
        EXPECT_EQ(r.total->text(), text) << code;
    }
}

TEST_F(SingleUseTest, BuyingOnePaysItsPriceAndSavesBothCounts) {
    Modules::totalCoin = 5000;
    Modules::totalHeadStart = 2;
    StockRow r = MakeStockRow(4, 2000);
    r.buy->ButtonClick();
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalCoin, 3000);
    EXPECT_EQ(Saved("SaveHeadStart"), "3");
    EXPECT_EQ(Saved("SaveCoin"), "3000");
    EXPECT_EQ(r.total->text(), "Total: 3");
    EXPECT_EQ(coinText->text(), "3000");
}

TEST_F(SingleUseTest, CeilingsAndShortCoinsRefuseAndChangeNothing) {
    struct Case {
        int code;
        // Points at the item's counter in Modules, so that one loop can set and check different
        // items.
        int* total;
        int owned;
        int coins;
        const char* message;
    };
    // The first two cases have coins to spare, so only the ceiling can refuse them. The third is
    // one below its ceiling and one coin short of the 3000 price.
    const Case cases[] = {
        {4, &Modules::totalHeadStart, 10, 99999, "Maximum number"},
        {5, &Modules::totalScoreBooster, 7, 99999, "Maximum number"},
        {5, &Modules::totalScoreBooster, 6, 2999, "Not enough coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts each case with an empty store, so that the empty "SaveCoin" below shows this
        // click saved nothing.
        KeyValueStore::UseMemory();
        *c.total = c.owned;
        Modules::totalCoin = c.coins;
        StockRow r = MakeStockRow(c.code, 3000);
        r.buy->ButtonClick();
        EXPECT_EQ(*c.total, c.owned);
        EXPECT_EQ(Modules::totalCoin, c.coins);
        EXPECT_EQ(Saved("SaveCoin"), "");
        EXPECT_EQ(r.note->text(), c.message);
        EXPECT_FALSE(r.total->gameObject()->activeSelf());
        // The message takes the place of the total for a while; after 1.1 s the two must have
        // changed back.
        Run(1.1f);
        EXPECT_TRUE(r.total->gameObject()->activeSelf());
        EXPECT_FALSE(r.note->gameObject()->activeSelf());
    }
    // One below the ceiling still sells, up to it and no further.
    Modules::totalCoin = 10000;
    Modules::totalScoreBooster = 6;
    StockRow r = MakeStockRow(5, 3000);
    r.buy->ButtonClick();
    // The first click goes from 6 to 7 and pays 3000. A second sale would leave 8 boosters and
    // 4000 coins, so the values below show it was refused without charge.
    r.buy->ButtonClick();
    EXPECT_EQ(Modules::totalScoreBooster, 7);
    EXPECT_EQ(Modules::totalCoin, 7000);
}

}  // namespace
}  // namespace rl::testing
