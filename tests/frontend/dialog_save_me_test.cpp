// The save-me offer: its length in physics steps and how it stands still with the game clock, the
// cost shown, a tap after it ran out, the buy-keys dialog when the keys do not suffice, and the
// one-time first-crash bonus at the end.
#include <gtest/gtest.h>

#include "core/modules.h"
#include "frontend/in_run_dialog_operations.h"
#include "frontend/message_buy_keys.h"
#include "frontend/message_save_me.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

// Checks the save-me offer by stepping the world frame by frame and reading the dialog's public
// fields and the shared Modules values. SetUp builds the offer and an inactive buy-keys dialog on
// one canvas and sets the game status to over. Each test then sets the bonus flag, and keys where
// they matter, before StartShowMessage opens the offer. From there it either lets the count run
// out or clicks the button.
class SaveMeTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        InRunDialogOperations::Register();
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* box = UiBuilder::AddElement("SaveMe", canvas->gameObject())->gameObject();
        save = box->AddComponent<MessageSaveMe>();
        save->iconCooldown = UiBuilder::AddImage("Ring", box, {10.0f, 10.0f}, glm::vec4(1.0f));
        save->textKey = UiBuilder::AddLabel("Cost", box, "", 20.0f);
        save->totalTextKey = UiBuilder::AddLabel("Owned", box, "", 20.0f);
        GameObject* buy = UiBuilder::AddElement("BuyKeys", canvas->gameObject())->gameObject();
        buy->AddComponent<MessageBuyKeys>();
        buy->SetActive(false);
        Modules::mesNotEnoughKey = buy;
        Modules::statusGame = StatusGame::over;
    }
    // At time scale 1 a 0.02 s frame adds one to tunTime, so the 150 steps of an offer last 3
    // seconds.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(0.02);
    }
    MessageSaveMe* save = nullptr;
};

TEST_F(SaveMeTest, TheOfferLastsOneHundredFiftyStepsAndStandsStillWhileTheClockIsStopped) {
    Modules::bonusFirst = 0;
    Steps(1);
    save->StartShowMessage();
    EXPECT_EQ(save->totalTime, 150);
    Steps(100);
    EXPECT_EQ(save->tunTime, 100);
    // The ring shows the share left: 1 - 100/150 = 1/3.
    EXPECT_NEAR(save->iconCooldown->fillAmount, 1.0f / 3.0f, 1e-5f);

    Time::SetTimeScale(0.0f);
    // 300 frames are twice the whole offer, so a count that ignored the time scale would have
    // closed it here.
    for (int i = 0; i < 300; ++i) World::Get().Frame(0.02);
    EXPECT_EQ(save->tunTime, 100);
    EXPECT_TRUE(save->mesShow);

    Time::SetTimeScale(1.0f);
    Steps(50);
    EXPECT_TRUE(save->mesShow);
    EXPECT_FLOAT_EQ(save->iconCooldown->fillAmount, 0.0f);
    // Step 150 empties the ring but leaves the offer open; the step after it closes the offer.
    Steps(1);
    EXPECT_FALSE(save->mesShow);
    // The first crash of the installation ends with the bonus.
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::totalCoin, 5000);

    const int keys = Modules::totalKey;
    save->ButtonSaveMeClick();  // too late
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(SaveMeTest, TheSecondRevivalCostsTwoKeysAndTooFewKeysOpenTheBuyKeysDialog) {
    // Marks the first-crash bonus as already given, unlike the test above.
    Modules::bonusFirst = 1;
    Modules::totalKey = 3;
    save->StartShowMessage();
    EXPECT_EQ(save->textKey->text(), "1");
    save->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_FALSE(save->mesShow);

    // Puts the status back to over, so the second offer starts from the same state as the first.
    Modules::statusGame = StatusGame::over;
    // One key is just short of the price of two.
    Modules::totalKey = 1;
    save->StartShowMessage();
    EXPECT_EQ(save->textKey->text(), "2");
    EXPECT_EQ(save->totalTextKey->text(), "1");
    save->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 1);  // nothing spent
    EXPECT_TRUE(Modules::mesNotEnoughKey->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

}  // namespace
}  // namespace rl
