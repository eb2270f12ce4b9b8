// The house ad network and the advert controller over it: the events an ad SDK reports, in
// order, and what the controller's callers hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_controller.h"
#include "core/modules.h"
#include "platform/ads/ads_provider.h"
#include "platform/ads/house_ads_provider.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace rl {
namespace {

// A card that remembers what it was asked to draw and lets the test press close.
class FakeCard : public HouseAdView {
public:
    // Zero stands for a card with nothing to paint, which makes a load fail.
    int slides = 3;
    bool open = false;
    HouseAdFrame last;
    std::function<void()> close;
    int SlideCount() const override { return slides; }
    void Open(const HouseAdFrame& f, std::function<void()> c) override {
        open = true;
        last = f;
        close = std::move(c);
    }
    void Refresh(const HouseAdFrame& f) override { last = f; }
    // Leaves the close callback in place, so a test can press close again on a card that is
    // already gone.
    void Dismiss() override { open = false; }
    void Press() {
        if (close) close();
    }
};

// Turns the callbacks into a list of names, so that one comparison checks both which events came
// and in what order. The listener points at this recorder, which must outlive the provider holding
// it.
struct Recorder {
    std::vector<std::string> events;
    VideoAdListener Listener() {
        VideoAdListener l;
        l.loaded = [this] { events.push_back("loaded"); };
        l.failed = [this](const std::string&) { events.push_back("failed"); };
        l.opened = [this] { events.push_back("opened"); };
        l.started = [this] { events.push_back("started"); };
        l.rewarded = [this] { events.push_back("rewarded"); };
        l.closed = [this] { events.push_back("closed"); };
        return l;
    }
};

using Events = std::vector<std::string>;

// Time moves only through Poll, so the countdowns need no real waiting. The card and the recorder
// are declared before the provider that uses them and are therefore destroyed after it.
class HouseAdsTest : public ::testing::Test {
protected:
    FakeCard card;
    Recorder rec;
    // Reads withCard each time it is called, so a test can take the card away between two loads.
    HouseAdsProvider house{[this]() -> HouseAdView* { return withCard ? &card : nullptr; }};
    bool withCard = true;

    void SetUp() override {
        house.SetListener(VideoAdKind::Rewarded, rec.Listener());
        // Both kinds report to the same recorder, so an unexpected interstitial event would show
        // up in the list too.
        house.SetListener(VideoAdKind::Interstitial, rec.Listener());
    }
    void Run(float seconds, float step = 0.25f) {
        // Steps of 0.25 add up exactly in binary, so Run(4.5f) is 18 polls. A time that is no
        // multiple of the step is rounded up: 0.3 seconds take two polls, or 0.5 seconds.
        for (float t = 0.0f; t < seconds; t += step) house.Poll(step);
    }
};

TEST_F(HouseAdsTest, ARewardedCardReportsLoadedShownRewardedClosedAndNothingInsideTheCalls) {
    house.Load(VideoAdKind::Rewarded, "house-rewarded");
    EXPECT_TRUE(rec.events.empty());  // asynchronous, like any network
    // A poll of zero seconds delivers waiting events without moving the countdown.
    house.Poll(0.0f);
    ASSERT_EQ(rec.events, (Events{"loaded"}));
    ASSERT_TRUE(house.IsLoaded(VideoAdKind::Rewarded));

    house.Show(VideoAdKind::Rewarded);
    EXPECT_FALSE(house.IsLoaded(VideoAdKind::Rewarded));  // used up
    EXPECT_TRUE(card.open);
    EXPECT_FALSE(card.last.finished);
    Run(4.5f);
    EXPECT_EQ(rec.events, (Events{"loaded", "opened", "started"}));
    // The slides take turns during the countdown.
    EXPECT_EQ(card.last.slide, 2);
    // Brings the total from 4.5 to 5.25 seconds, and the countdown ends in between.
    Run(0.75f);
    EXPECT_TRUE(card.last.finished);
    EXPECT_EQ(rec.events.back(), "rewarded");
    Run(3.0f);  // the reward is reported once, however long the player looks
    card.Press();
    house.Poll(0.0f);
    EXPECT_EQ(rec.events, (Events{"loaded", "opened", "started", "rewarded", "closed"}));
    EXPECT_FALSE(card.open);
    EXPECT_FALSE(house.isShowing());
}

TEST_F(HouseAdsTest, ClosingEarlyForfeitsTheRewardAndNothingToPaintFailsTheLoad) {
    house.Load(VideoAdKind::Rewarded, "u");
    house.Poll(0.0f);
    house.Show(VideoAdKind::Rewarded);
    Run(2.0f);
    card.Press();
    card.Press();  // a second press is not a second close
    // Long enough for the countdown to have ended had it kept running, so a late reward would be
    // caught.
    Run(5.0f);
    EXPECT_EQ(rec.events, (Events{"loaded", "opened", "started", "closed"}));

    struct Case {
        bool withCard;
        int slides;
    };
    // The two ways of having nothing to show: no card at all, and a card without slides.
    for (Case c : {Case{false, 3}, Case{true, 0}}) {
        rec.events.clear();
        withCard = c.withCard;
        card.slides = c.slides;
        house.Load(VideoAdKind::Rewarded, "u");
        house.Poll(0.0f);
        EXPECT_EQ(rec.events, (Events{"failed"})) << c.withCard << " " << c.slides;
        EXPECT_FALSE(house.IsLoaded(VideoAdKind::Rewarded));
        house.Show(VideoAdKind::Rewarded);  // nothing loaded: nothing shown
        house.Poll(1.0f);
        EXPECT_EQ(rec.events, (Events{"failed"}));
    }
}

TEST_F(HouseAdsTest, TheDisplayInterstitialIsSkippableOnlyAfterItsCountdownAndTellsNoListener) {
    house.ShowInterstitial();  // not initialised: nothing
    EXPECT_FALSE(house.isShowing());
    house.Initialize();
    // The first interstitial is ready after Initialize, without a LoadInterstitial call.
    house.ShowInterstitial();
    ASSERT_TRUE(house.isShowing());
    EXPECT_EQ(card.last.kind, VideoAdKind::Interstitial);
    house.ShowInterstitial();  // used up until the next load
    // The card is still locked after one second and can be closed after two, a shorter countdown
    // than the rewarded card's.
    house.Poll(1.0f);
    EXPECT_FALSE(card.last.finished);
    house.Poll(1.0f);
    EXPECT_TRUE(card.last.finished);
    card.Press();
    house.Poll(0.0f);
    EXPECT_FALSE(house.isShowing());
    // The recorder does listen for interstitials, so the empty list shows that this path reports
    // to nobody.
    EXPECT_TRUE(rec.events.empty());
    house.ShowInterstitial();
    EXPECT_FALSE(house.isShowing());
    house.LoadInterstitial();
    house.ShowInterstitial();
    EXPECT_TRUE(house.isShowing());
}

// Input is global, so the test resets it at both ends. Keys are read twice over: the card must
// react to Escape, and the game must not see what is pressed while the card is up.
TEST_F(HouseAdsTest, ACardHoldsTheKeysAndTheBackKeyIsItsClose) {
    Input::Reset();
    // A frame in which the key goes down (its release waits in the next frame's batch).
    const auto press = [](KeyCode k) {
        Input::BeginFrame();  // the previous key's release
        Input::QueueKey(k, true);
        Input::QueueFrameBreak();
        Input::QueueKey(k, false);
        Input::QueueFrameBreak();
        // Makes the press current; the release stays queued until the next BeginFrame.
        Input::BeginFrame();
    };
    house.Initialize();
    house.ShowInterstitial();
    ASSERT_TRUE(house.isShowing());
    press(KeyCode::Return);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));  // nothing under the card starts a run
    press(KeyCode::Escape);
    house.Poll(0.5f);
    EXPECT_TRUE(house.isShowing());  // an interstitial is not skipped before its countdown
    // Lets the ignored Escape be released before the countdown runs out, so the close below comes
    // from a new press.
    Input::BeginFrame();
    Input::BeginFrame();
    house.Poll(2.0f);
    press(KeyCode::Escape);
    house.Poll(0.0f);
    EXPECT_FALSE(house.isShowing());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // the closing key stays the card's
    press(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));  // and the keys are the game's again

    house.Load(VideoAdKind::Rewarded, "house-rewarded");
    house.Poll(0.0f);
    house.Show(VideoAdKind::Rewarded);
    press(KeyCode::Escape);
    // A quarter of a second is far short of the countdown: unlike the interstitial, a rewarded
    // card can be closed by Escape at any time, at the price of the reward.
    house.Poll(0.25f);
    house.Poll(0.0f);
    EXPECT_FALSE(house.isShowing());  // the corner cross: closed early, no reward
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "rewarded"), 0);
    Input::Reset();
}

// ---------------------------------------------------------------- the controller

class ControllerTest : public ::testing::Test {
protected:
    bool withCard = true;
    std::shared_ptr<HouseAdsProvider> net;
    FakeCard netCard;
    ADSController* ads = nullptr;
    std::vector<bool> answers;

    void SetUp() override {
        World::Reset();
        Modules::Reset();
        // The same object serves as video network and as display network below.
        net = std::make_shared<HouseAdsProvider>([this]() -> HouseAdView* { return withCard ? &netCard : nullptr; });
        VideoAdsProvider::Install(net);
        AdsProvider::Install(net);
        ads = GameObject::Create("ADSController")->AddComponent<ADSController>();
        World::Get().Frame(0.0);  // Start hooks the events
    }
    void TearDown() override {
        // The controller goes first, while the providers it works with are still installed.
        World::Reset();
        VideoAdsProvider::Install(nullptr);
        AdsProvider::Install(nullptr);
    }
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) World::Get().Frame(0.25);
    }
    // Keeps each answer in order, so the tests can tell a false followed by true from a single
    // one.
    std::function<void(bool)> Answer() {
        return [this](bool watched) { answers.push_back(watched); };
    }
};

TEST_F(ControllerTest, AWatchedVideoAnswersFalseOnLoadingThenTrueAndAFailureOnlyFalse) {
    EXPECT_EQ(ADSController::Instance.get(), ads);
    ASSERT_TRUE(ADSController::WatchRewardedVideo("Key", Answer()));
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
    // Delivers the load without moving time. The false it leaves behind means that the video was
    // not ready yet, not that it failed.
    World::Get().Frame(0.0);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(net->isShowing());  // shown as soon as it loaded
    EXPECT_EQ(ads->rewardState, AdsState::None);
    // Past the countdown of about five seconds, so the reward arrives while the card is still
    // open.
    Frames(5.5f);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // Closing after the reward must not add a third answer.
    netCard.Press();
    Frames(0.5f);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    answers.clear();
    // From here the load fails. The caller hears one false in all, not one for the wait and
    // another for the failure.
    withCard = false;
    ads->RequestRewardBasedVideo(true, Answer());
    Frames(1.0f);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(ads->rewardState, AdsState::Error);
    EXPECT_FALSE(net->isShowing());
}

TEST_F(ControllerTest, ALoadedVideoIsShownAtOnceWithoutAFalseFirst) {
    // Asks for a load without showing, which leaves the video ready for the second request.
    ads->RequestRewardBasedVideo(false, Answer());
    World::Get().Frame(0.0);
    ASSERT_EQ(ads->rewardState, AdsState::Loaded);
    EXPECT_FALSE(net->isShowing());
    // Drops whatever the first request answered, so the list holds the second request alone.
    answers.clear();
    ads->RequestRewardBasedVideo(true, Answer());
    // Checked before any frame has run: a ready video is opened inside the call itself.
    EXPECT_TRUE(net->isShowing());
    EXPECT_EQ(ads->rewardState, AdsState::None);
    Frames(5.5f);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(ControllerTest, TheInterstitialIsLoadedAheadOnceAndNotShownUnlessAsked) {
    ads->RequestInterstitial(false);
    EXPECT_EQ(ads->interstitialState, AdsState::Loading);
    ads->RequestInterstitial(false);  // still loading: no second load
    World::Get().Frame(0.0);
    EXPECT_EQ(ads->interstitialState, AdsState::Loaded);
    EXPECT_FALSE(net->isShowing());
    ads->RequestInterstitial(false);  // already ready
    EXPECT_EQ(ads->interstitialState, AdsState::Loaded);
    ads->RequestInterstitial(true);
    EXPECT_TRUE(net->isShowing());
    // Showing uses the advert up, so the next request has to load again, and without a card that
    // load ends in Error.
    EXPECT_EQ(ads->interstitialState, AdsState::None);

    withCard = false;
    ads->RequestInterstitial(false);
    Frames(0.5f);
    EXPECT_EQ(ads->interstitialState, AdsState::Error);
}

TEST_F(ControllerTest, WithoutAControllerTheCallerHearsFalseAtOnce) {
    // Removes the controller that SetUp made. No frame runs afterwards, so the false must come
    // from within the call.
    World::Reset();
    EXPECT_FALSE(ADSController::WatchRewardedVideo("DoubleCoins", Answer()));
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace rl
