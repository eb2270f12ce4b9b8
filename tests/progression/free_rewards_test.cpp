// Free keys and hoverboards on a timer: the cooldown read off the saved stamp and the device
// clock, the claim, and what a watched, failed or abandoned house video pays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "ads/ads_controller.h"
#include "core/modules.h"
#include "platform/ads/house_ads_provider.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/device/device_clock.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/sqlite_key_value_backend.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/cooldown_key.h"
#include "progression/cooldown_skis.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

// Runs the free reward dialogs against a real HouseAdsProvider whose card is this fake, with a
// cooldown cut to 10 s. A click saves the stamp and the reward marker at once; the provider then
// opens the card over the next frames, and the reward comes when the video has run its length.
// Time moves only through Frames or by setting DeviceClock, so the bar can be worked out from the
// stamp. The order in a test is stamp, time, ShowMessageBox, then the click.
class FakeCard : public HouseAdView {
public:
    bool open = false;
    std::function<void()> close;
    int SlideCount() const override { return 3; }
    void Open(const HouseAdFrame&, std::function<void()> c) override {
        open = true;
        // Kept after Dismiss too, so Press can still call it when the card is down.
        close = std::move(c);
    }
    void Refresh(const HouseAdFrame&) override {}
    void Dismiss() override { open = false; }
    // Acts as the player closing the card; does nothing if no card was ever opened.
    void Press() {
        if (close) close();
    }
};

class FreeRewardsTest : public testing::CoreTest {
protected:
    FakeCard card;
    bool withCard = true;
    std::shared_ptr<HouseAdsProvider> net;
    CooldownReward* dialog = nullptr;

    void SetUp() override {
        CoreTest::SetUp();
        // The function looks at withCard when the provider asks for a card, so a test can switch
        // it after SetUp. Null means there is no card to show the video on.
        net = std::make_shared<HouseAdsProvider>([this]() -> HouseAdView* { return withCard ? &card : nullptr; });
        VideoAdsProvider::Install(net);
        GameObject::Create("ADSController")->AddComponent<ADSController>();
        dialog = MakeDialog<CooldownKey>();
        Frames(0.0f);
    }
    // The provider's function holds a pointer to this fixture, so it must not stay installed once
    // the test is over.
    void TearDown() override {
        CoreTest::TearDown();
        VideoAdsProvider::Install(nullptr);
    }

    template <class T>
    CooldownReward* MakeDialog() {
        GameObject* box = GameObject::Create("GetBox");
        auto* c = box->AddComponent<T>();
        // With 10 s, one second of waiting is a tenth of the bar.
        c->secondsCooldown = 10;
        c->messageBox = box;
        c->runProgress = GameObject::Create("Fill", box)->AddComponent<Image>();
        c->textTitle = GameObject::Create("Title", box)->AddComponent<Text>();
        c->textInfo = GameObject::Create("Info", box)->AddComponent<Text>();
        c->textStatus = GameObject::Create("Status", box)->AddComponent<Text>();
        return c;
    }
    // Runs one frame of no length, then quarter seconds: Frames(0.5f) gives two of them, and a
    // length between steps is rounded up. Frames(0.0f) runs the first frame alone, which new
    // objects get before they are used.
    static void Frames(float seconds) {
        World::Get().Frame(0.0);
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) World::Get().Frame(0.25);
    }
    float Bar() const { return dialog->runProgress->fillAmount; }
    std::string Status() const { return dialog->textStatus->text(); }
    static int64_t Stamp(const char* prefix) { return Modules::LoadOldDateTime(prefix).ToSeconds(); }
    static int64_t Now() { return DeviceClock::Now().ToSeconds(); }
};

TEST_F(FreeRewardsTest, TheBarFillsWithTheClockAndTheButtonWorksOnlyOnceTheCooldownIsOver) {
    Modules::SaveNewDateTime("GetKey");
    const int64_t claimed = Stamp("GetKey");
    Frames(5.0f);
    dialog->ShowMessageBox();
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(Status(), "Please wait...");
    EXPECT_EQ(dialog->textTitle->text(), "FREE KEYS");
    EXPECT_EQ(dialog->textInfo->font, FontRole::B);
    EXPECT_FALSE(dialog->allowClick);

    dialog->ButtonViewAdsClick();  // waiting: only the button sound
    Frames(0.5f);
    EXPECT_EQ(Stamp("GetKey"), claimed);
    // A claim would have set the marker to "Key"; "Skis" was there before the click.
    EXPECT_EQ(Modules::itemBonusViewAds, "Skis");
    EXPECT_FALSE(card.open);

    // The waits add up from the stamp: 5 + 0.5 + 2.5 = 8 s gives 0.8, and 2 s more fill the bar.
    Frames(2.5f);  // the dialog reads the clock every second by itself
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
    Frames(2.0f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(dialog->allowClick);
    EXPECT_EQ(Status(), "Click to watch");
}

TEST_F(FreeRewardsTest, AClaimPaysOnceSavesTheStampAndStartsTheCooldownAgain) {
    Modules::SaveNewDateTime("GetKey");
    Frames(12.0f);
    dialog->ShowMessageBox();
    ASSERT_TRUE(dialog->allowClick);
    const int keys = Modules::totalKey;

    dialog->ButtonViewAdsClick();
    // No frame has run since the click, so the cooldown restarts before the video opens and does
    // not depend on how it ends.
    EXPECT_EQ(Stamp("GetKey"), Now());
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
    EXPECT_FALSE(dialog->allowClick);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    Frames(0.25f);
    ASSERT_TRUE(card.open);
    Frames(3.0f);
    EXPECT_EQ(Modules::totalKey, keys);  // not before the end
    // Payment falls between 3.25 s and 5.75 s after the click, while the card is still waiting to
    // be closed.
    Frames(2.5f);
    EXPECT_EQ(Modules::totalKey, keys + 1);
    card.Press();
    // Leaves time for a second payment to show up after the card is closed.
    Frames(3.0f);
    EXPECT_EQ(Modules::totalKey, keys + 1);
    EXPECT_EQ(KeyValueStore::hasPendingChanges(), false);
    EXPECT_FALSE(dialog->allowClick);  // some 8.75 s into a fresh 10 s cooldown
    // The dialog reads the clock once a second and the stamp is in whole seconds, so the bar may
    // lag or lead by a tenth: 0.7 to 0.9 all pass.
    EXPECT_NEAR(Bar(), 0.8f, 0.11f);
}

TEST_F(FreeRewardsTest, AFailedOrAbandonedVideoPaysNothingButTheCooldownHasRestarted) {
    // The failing case has to come first: the card has no close callback yet, so Press does
    // nothing there. After the other case it would call the old one.
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed to load" : "closed early");
        withCard = !fails;
        Modules::SaveNewDateTime("GetKey");
        Frames(11.0f);
        dialog->ShowMessageBox();
        ASSERT_TRUE(dialog->allowClick);
        const int keys = Modules::totalKey;
        dialog->ButtonViewAdsClick();
        const int64_t clicked = Now();
        Frames(2.0f);
        EXPECT_EQ(card.open, !fails);
        card.Press();
        // 2 + 6 = 8 s after the click, longer than a full video needs to pay, yet short of a new
        // cooldown.
        Frames(6.0f);
        EXPECT_EQ(Modules::totalKey, keys);
        EXPECT_EQ(Stamp("GetKey"), clicked);
    }
}

TEST_F(FreeRewardsTest, AClockSetBackRestartsTheCooldownFromNowAndPaysNothing) {
    Modules::SaveNewDateTime("GetKey");
    const int keys = Modules::totalKey;
    DeviceClock::Set(*LocalDateTime::Parse("2019-03-07 11:00:00"));
    dialog->ShowMessageBox();
    // Against the old stamp the elapsed time would be negative, and the wait would last until the
    // clock had caught up and 10 s more had passed.
    EXPECT_EQ(Stamp("GetKey"), Now());
    EXPECT_FALSE(dialog->allowClick);
    EXPECT_EQ(Modules::totalKey, keys);
    Frames(5.0f);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_FALSE(card.open);
}

TEST_F(FreeRewardsTest, TheStampOutlivesARestartOfTheGame) {
    // The process id keeps test runs at the same time off each other's file; a leftover under the
    // same name is removed first.
    const auto path = std::filesystem::temp_directory_path() / ("rushline-free-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    KeyValueStore::UseBackend(SqliteKeyValueBackend::Open(path.string()));
    dialog = MakeDialog<CooldownSkis>();
    Modules::SaveNewDateTime("GetSkis");
    Frames(10.0f);
    dialog->ShowMessageBox();
    ASSERT_TRUE(dialog->allowClick);
    dialog->ButtonViewAdsClick();
    const int64_t clicked = Now();
    // Closed before the file is opened again, so the stamp below comes from the file and not from
    // memory.
    KeyValueStore::Close();

    // A new session 4 s later: the store read back from its file, the hub and the world fresh.
    World::Reset();
    Modules::Reset();
    KeyValueStore::UseBackend(SqliteKeyValueBackend::Open(path.string()));
    DeviceClock::Set(LocalDateTime::FromSeconds(clicked + 4));
    EXPECT_EQ(Stamp("GetSkis"), clicked);
    // The reset of the world took the earlier dialog with it, so the pointer must be set anew
    // before Bar or ShowMessageBox is used.
    dialog = MakeDialog<CooldownSkis>();
    Frames(0.0f);
    dialog->ShowMessageBox();
    EXPECT_FALSE(dialog->allowClick);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    // Takes the store off the file before the file is deleted.
    KeyValueStore::UseMemory();
    std::filesystem::remove(path);
}

TEST_F(FreeRewardsTest, TheRewardFollowsItsMarkerRangeAndCeiling) {
    struct Case {
        const char* marker;
        glm::vec2 range;
        int keys, skis;                  // before
        int keysAfter, skisAfterLow, skisAfterHigh;
    };
    // The upper end is left out: 1 to 3 gives 1 or 2, and 1 to 2 gives just 1. When both ends
    // round to the same number, that number is paid. In the third row 9998 + 2 would be 10000, so
    // the total stops at 9999.
    const Case cases[] = {
        {"Key", {1.0f, 2.0f}, 10, 5, 11, 5, 5},           // the defaults: always one key
        {"Skis", {1.0f, 3.0f}, 10, 5, 10, 6, 7},          // one or two hoverboards
        {"Skis", {2.0f, 3.0f}, 10, 9998, 10, 9999, 9999}, // two, but never past the ceiling
        {"Key", {1.5f, 2.5f}, 0, 0, 2, 0, 0},             // both ends round to 2 (halves to even)
        {"DoubleCoins", {1.0f, 3.0f}, 10, 5, 10, 5, 5},   // not a free reward of this dialog
    };
    for (const Case& c : cases) {
        // The amount is drawn at random, so each row is repeated; the totals are set again for
        // every draw, or the rewards would add up.
        for (int draw = 0; draw < 20; ++draw) {
            SCOPED_TRACE(std::string(c.marker) + " draw " + std::to_string(draw));
            Modules::itemBonusViewAds = c.marker;
            // Both ranges get the same values, so the marker alone decides which total grows.
            Modules::numberKeyBonus = Modules::numberSkisBonus = c.range;
            Modules::totalKey = c.keys;
            Modules::totalSkis = c.skis;
            Modules::RewardKeysSkis();
            EXPECT_EQ(Modules::totalKey, c.keysAfter);
            EXPECT_GE(Modules::totalSkis, c.skisAfterLow);
            EXPECT_LE(Modules::totalSkis, c.skisAfterHigh);
        }
    }
}

}  // namespace
}  // namespace rl
