// The display network's back key and its banners across a turn of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/change_banner_orientation.h"
#include "ads/check_back_key_ads.h"
#include "platform/ads/null_ads_provider.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace rl {
namespace {

// Remembers the banner and back-key calls, in order.
class RecordingAds : public NullAdsProvider {
public:
    // The answer ShowBackKeyAd gives: true stands for an advert on screen, which keeps the back
    // key from quitting.
    bool hasBackKeyAd = false;
    std::vector<std::string> calls;
    // Also passes the call on, so that HasBanner still knows which banners are up.
    void AddBanner(BannerPosition p) override {
        calls.push_back(std::string("add ") + (p == BannerPosition::Top ? "top" : "bottom"));
        NullAdsProvider::AddBanner(p);
    }
    void RemoveBanner(BannerPosition p) override {
        calls.push_back(std::string("remove ") + (p == BannerPosition::Top ? "top" : "bottom"));
        NullAdsProvider::RemoveBanner(p);
    }
    void LoadAd() override { calls.push_back("load"); }
    bool ShowBackKeyAd(std::string_view placement) override {
        calls.push_back("back " + std::string(placement));
        return hasBackKeyAd;
    }
};

// The world, the input, the quit flag, the screen size and the provider are global, so each test
// sets them up afresh and puts them back afterwards. 480 by 800 is portrait.
class AdsScreenTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();

    void SetUp() override {
        World::Reset();
        Input::Reset();
        Application::ClearQuit();
        Screen::SetSize(480, 800);
        AdsProvider::Install(ads);
    }
    void TearDown() override {
        AdsProvider::Install(nullptr);
        Application::ClearQuit();
        Input::Reset();
        Screen::SetSize(480, 800);
    }
    void Frame() {
        Input::BeginFrame();
        World::Get().Frame(0.02f);
    }
    // The breaks put the press and the release in separate frames, and the two frames run here
    // consume both, so no key is left down for the next step.
    void Press(KeyCode key) {
        Input::QueueKey(key, true);
        Input::QueueFrameBreak();
        Input::QueueKey(key, false);
        Input::QueueFrameBreak();
        Frame();
        Frame();
    }
};

TEST_F(AdsScreenTest, BannersAreRecreatedOnlyWhenTheScreenTurnsBetweenLandscapeAndPortrait) {
    ads->AddBanner(BannerPosition::Top);
    auto* turn = GameObject::Create("Banners")->AddComponent<ChangeBannerOrientation>();
    EXPECT_EQ(turn->orientation, "Unknown");
    Frame();
    EXPECT_EQ(turn->orientation, "Portrait");
    // Forgets the call that added the banner, so that the list holds only what the component does.
    ads->calls.clear();
    Screen::SetSize(500, 820);  // resized, still portrait
    Frame();
    EXPECT_TRUE(ads->calls.empty());
    Screen::SetSize(800, 480);
    Frame();
    EXPECT_EQ(turn->orientation, "Landscape");
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"remove top", "add top"}));
    ads->AddBanner(BannerPosition::Bottom);
    ads->calls.clear();
    // A frame without a turn; the list below would show any call it made.
    Frame();
    Screen::SetSize(480, 800);
    Frame();
    // The bottom banner is recreated first although it was added last, so the order does not
    // follow the order of adding.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"remove bottom", "add bottom", "remove top", "add top"}));
    EXPECT_TRUE(ads->HasBanner(BannerPosition::Top) && ads->HasBanner(BannerPosition::Bottom));
}

TEST_F(AdsScreenTest, TheBackKeyShowsTheNetworksAdvertOrQuits) {
    GameObject::Create("ExitAds")->AddComponent<CheckBackKeyAds>();
    Frame();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"load"}));

    ads->hasBackKeyAd = true;
    Press(KeyCode::Escape);
    // The placement passed to the network is the name of the game object that carries the
    // component.
    EXPECT_EQ(ads->calls.back(), "back ExitAds");
    EXPECT_FALSE(Application::quitRequested());

    ads->hasBackKeyAd = false;
    // With no advert to show, only the key decides: Space must not quit, while Escape does.
    Press(KeyCode::Space);
    EXPECT_FALSE(Application::quitRequested());
    Press(KeyCode::Escape);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace rl
