// The life of a run: the reset before it, revivals for keys, the end with its choice of the next
// page, the first-crash bonus, adverts between runs, leaving from pause, falling out of the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lifecycle_hooks.h"
#include "core/modules.h"
#include "platform/ads/ads_provider.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/hero_controller.h"
#include "runner/hero_hooks.h"
#include "tests/core/core_fixture.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/item_information.h"

namespace rl {
namespace {

// Adverts are replaced by two counters. HasBanner answers false throughout, so the removals
// counted in the advert test are requested even when no banner is reported.
class CountingAds : public AdsProvider {
public:
    int interstitials = 0;
    int bannersRemoved = 0;
    void Initialize() override {}
    void ShowSplash() override {}
    void AddBanner(BannerPosition) override {}
    void RemoveBanner(BannerPosition) override { ++bannersRemoved; }
    bool HasBanner(BannerPosition) const override { return false; }
    void ShowInterstitial() override { ++interstitials; }
    void LoadInterstitial() override {}
};

// Stands in for a result page's component on the page's "MainCamera" child.
class FakePage : public Behaviour<FakePage> {
public:
    int starts = 0;
    void CallStart() { ++starts; }
};

class LifecycleTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        auto counting = std::make_unique<CountingAds>();
        // The raw pointer is taken before ownership moves to AdsProvider, and it stays usable
        // until TearDown installs a null provider.
        ads = counting.get();
        AdsProvider::Install(std::move(counting));
        // The page component is started through its operation name, so the name has to be
        // registered before a page is opened.
        OperationRegistry::Register<FakePage>("CallStart", &FakePage::CallStart);
        // The hero hooks are shared by all tests, so they are cleared both before and after each
        // one; otherwise hooks installed by one test could act in the next.
        HeroHooks::Clear();
    }
    void TearDown() override {
        AdsProvider::Install(nullptr);
        HeroHooks::Clear();
        CoreTest::TearDown();
    }

    // A page container with its "MainCamera" child carrying a page component.
    FakePage* MakePage(const char* name, Handle<GameObject>& field) {
        GameObject* page = GameObject::Create(name);
        // The page starts hidden, so an active page later means that the code under test opened
        // it.
        page->SetActive(false);
        field = page;
        // The returned component sits on the child, which is why tests reach the page itself
        // through gameObject()->parent().
        return GameObject::Create("MainCamera", page)->AddComponent<FakePage>();
    }

    CountingAds* ads = nullptr;
};

TEST_F(LifecycleTest, RevivalsCostOneTwoFourKeysAndAFourthNeedsEight) {
    // Seven keys pay for exactly three revivals, 1 + 2 + 4, leaving none. The price doubles with
    // each revival counted in timeSaveMe, so after three it is 8.
    Modules::totalKey = 7;
    for (int cost : {1, 2, 4}) {
        // A revival leaves the run in play, so the state is put back to over before each one, and
        // the magnet is switched on again to show that every revival drops it.
        Modules::statusGame = StatusGame::over;
        Modules::useMagnet = true;
        const int before = Modules::totalKey;
        ASSERT_TRUE(Modules::HandleReborn()) << "cost " << cost;
        EXPECT_EQ(Modules::totalKey, before - cost);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_FALSE(Modules::useMagnet);
        EXPECT_EQ(Modules::distanceEnemy, 2);
    }
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::timeSaveMe, 3);

    // Not enough keys: nothing changes.
    Modules::statusGame = StatusGame::over;
    // One key short of the price of 8, which is the closest refusal possible.
    Modules::totalKey = 7;
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 7);
    EXPECT_EQ(Modules::timeSaveMe, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);

    Modules::totalKey = 8;
    EXPECT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 0);
    // No save is requested by the test between the revival and the relaunch, so a zero here means
    // that HandleReborn wrote the keys itself.
    Relaunch();
    EXPECT_EQ(Modules::totalKey, 0) << "the keys spent are saved at once";
}

TEST_F(LifecycleTest, ARevivalClearsOrdinaryObstaclesAndPickupsWithinReachOnly) {
    GameObject* runner = GameObject::Create("Runner");
    Modules::mainCharacter = runner;
    // The cleared distance grows with the running speed, so the far barrier is placed relative to
    // it and not at a fixed position.
    const float reach = Modules::rangeReborn * Modules::speedGame;  // 78 at the start speed
    // The collider and the BarrierInformation sit on a child, with parentBarrier pointing back to
    // the root. A revival that finds the face must therefore follow that link and hide the whole
    // obstacle, which is what the returned parent is checked for.
    auto obstacle = [](const char* name, float z, bool neverDestroy) {
        GameObject* parent = GameObject::Create(name);
        parent->transform().localPosition = {0.0f, 0.0f, z};
        // The flag starts on so that the test can see the revival turn it off along with hiding
        // the obstacle.
        parent->AddComponent<BarrierController>()->startNow = true;
        GameObject* face = GameObject::Create("Face", parent);
        face->AddComponent<BoxCollider>();
        auto* info = face->AddComponent<BarrierInformation>();
        info->parentBarrier = parent;
        info->neverDestroy = neverDestroy;
        return parent;
    };
    auto pickup = [](const char* name, float z, TypeItems kind) {
        GameObject* obj = GameObject::Create(name);
        // Pickups stand 5 units to the side and 1 up, so clearing them also shows that the reach
        // is not limited to the runner's own line.
        obj->transform().localPosition = {5.0f, 1.0f, z};
        obj->AddComponent<SphereCollider>()->isTrigger = true;
        obj->AddComponent<ItemInformation>()->typeItem = kind;
        return obj;
    };
    GameObject* near = obstacle("Barrier", 20.0f, false);
    // The wall is nearer than the ordinary barrier, so only its neverDestroy flag can explain why
    // it survives.
    GameObject* wall = obstacle("Wall", 10.0f, true);
    // At the start speed this stands at 98, beyond the reach of 78.
    GameObject* far = obstacle("FarBarrier", reach + 20.0f, false);
    GameObject* coin = pickup("Coin", 30.0f, TypeItems::coin);
    GameObject* gate = pickup("Gate", 15.0f, TypeItems::nextGate);
    GameObject* tunnel = pickup("Tunnel", 40.0f, TypeItems::startTunner);
    GameObject* tunnelEnd = pickup("TunnelEnd", 45.0f, TypeItems::endTunner);
    // The objects were placed through their transforms and no frame runs before the revival, so
    // the physics positions are brought up to date by hand.
    Physics::SyncTransforms();

    Modules::statusGame = StatusGame::over;
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_FALSE(near->activeSelf());
    EXPECT_FALSE(near->GetComponent<BarrierController>()->startNow);
    EXPECT_FALSE(coin->activeSelf());
    // The wall, gate and tunnel ends all stand within 45 units, well inside the reach, so they are
    // kept for what they are; the far barrier is kept for its distance.
    for (GameObject* kept : {wall, far, gate, tunnel, tunnelEnd}) EXPECT_TRUE(kept->activeSelf()) << kept->name;
}

TEST_F(LifecycleTest, GameOverBanksTheCoinsAndOpensTheNextPage) {
    // The order must match the pages array below, because the value of the expected page is used
    // as an index into it.
    enum class Page { highScore, openBox, achievement };
    struct Case {
        float score;
        int boxes;
        Page page;
    };
    // The best score is 100: equal to it is not a new best.
    const Case cases[] = {{150.0f, 0, Page::highScore},
                          {100.0f, 0, Page::achievement},
                          {100.0f, 2, Page::openBox},
                          {150.0f, 2, Page::highScore}};
    for (const Case& c : cases) {
        // Each case runs its own SetUp and TearDown, so it starts with new page objects and a new
        // advert counter.
        SetUp();
        FakePage* pages[3] = {MakePage("ContainHighScore", Modules::containHighScore),
                              MakePage("ContainOpenBox", Modules::containOpenBox),
                              MakePage("ContainAchievement", Modules::containAchievement)};
        GameObject* main = GameObject::Create("ContainMainGame");
        Modules::containMainGame = main;
        Modules::totalScore = 100.0f;
        Modules::totalCoin = 60;
        Modules::coinPlayer = 40;
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.boxes;
        // Emptied so that "ShowAchievement" can only have been written by this game over.
        Modules::nextPageOpenBox = "";
        Modules::statusGame = StatusGame::over;

        // The choice has an order: a new best score goes to the high score page even with two
        // boxes waiting, then boxes go to the box page, and the achievement page is left for the
        // rest.
        Modules::HandleGameOver();
        SCOPED_TRACE(::testing::Message() << "score " << c.score << " boxes " << c.boxes);
        for (int p = 0; p < 3; ++p) {
            const bool expected = p == static_cast<int>(c.page);
            // The chosen page must be started exactly once and the other two not at all, so a page
            // that is opened and then replaced also fails.
            EXPECT_EQ(pages[p]->starts, expected ? 1 : 0) << "page " << p;
            EXPECT_EQ(pages[p]->gameObject()->parent()->activeSelf(), expected) << "page " << p;
        }
        EXPECT_FALSE(main->activeSelf());
        // The 40 coins of the run are added to the 60 already owned.
        EXPECT_EQ(Modules::totalCoin, 100);
        EXPECT_TRUE(Modules::showScorePlay);
        EXPECT_FLOAT_EQ(Modules::totalScore, c.score > 100.0f ? c.score : 100.0f);
        // The achievement page is not lost when boxes come first: its name is stored as the page
        // to open after them.
        if (c.page == Page::openBox) {
            EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
        }
        // The same totals must come back from storage, so the game over has to save the coins and
        // the best score, not just change the fields.
        Relaunch();
        EXPECT_EQ(Modules::totalCoin, 100);
        EXPECT_FLOAT_EQ(Modules::totalScore, c.score > 100.0f ? c.score : 100.0f);
        TearDown();
    }
}

TEST_F(LifecycleTest, AFullScreenAdvertEveryNthFinishedRun) {
    struct Case {
        int every;
        const char* shownAfter;  // one character per run: '+' an advert, '.' none
    };
    for (const Case& c : {Case{1, "++++++"}, Case{3, "..+..+"}, Case{2, ".+.+.+"}}) {
        Modules::timeShowInterstitial = c.every;
        // The run counter is cleared so that each case begins a new cycle and does not inherit a
        // part-finished one.
        Modules::runTimeShowInterstitial = 0;
        std::string seen;
        for (int run = 0; run < 6; ++run) {
            const int before = ads->interstitials;
            Modules::CheckShowAds();
            // Comparing the count before and after each run records when an advert came, not just
            // how many: every third run gives "..+..+".
            seen += ads->interstitials > before ? '+' : '.';
        }
        EXPECT_EQ(seen, c.shownAfter) << "every " << c.every;
    }
    // Three cases of six runs make 18 removals, so the banner goes on runs without a full-screen
    // advert too.
    EXPECT_EQ(ads->bannersRemoved, 18) << "each finished run hides the banner";
}

TEST_F(LifecycleTest, TheFirstCrashBonusGivesCoinsAndTheRewardBoardOnce) {
    GameObject* box = GameObject::Create("BonusFirstBox");
    box->SetActive(false);
    Modules::bonusFirstBox = box;
    Modules::totalCoin = 10;
    Modules::ShowBonusFirst();
    // The bonus adds 5000 coins to the 10 set above.
    EXPECT_EQ(Modules::totalCoin, 5010);
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001", "002"}));
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_TRUE(box->activeSelf());

    // The coins are paid again on this second call, hence 10010 after the relaunch, while "002"
    // stays listed once.
    Modules::ShowBonusFirst();  // the board is not listed twice
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001", "002"}));
    Relaunch();
    EXPECT_EQ(Modules::totalCoin, 10010);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001", "002"}));
}

TEST_F(LifecycleTest, ResetGameRestoresTheRunState) {
    // A run that has seen everything.
    Modules::statusGame = StatusGame::over;
    // These values all differ from the ones expected after the reset, so a field that ResetGame
    // leaves alone makes the test fail.
    Modules::startBonusRoad = true;
    Modules::speedGame = 1.4f;
    Modules::speedAddMoreUse = 2.0f;
    Modules::coinPlayer = 321;
    Modules::scorePlayer = 9876.0f;
    Modules::xPointPlayer = 4;
    Modules::numberXpoint = 2;
    Modules::useSkis = Modules::useRocket = Modules::useBonus = true;
    Modules::allowUseHoverbike = false;
    Modules::distanceEnemy = 0;
    Modules::timeSaveMe = 2;
    Modules::totalMysteryBox = 3;
    Modules::pitchCoin = 0.8f;
    Modules::showScorePlay = Modules::runGameOverEffect = Modules::getPointFirst = true;
    Modules::stepGuide = 4;
    Modules::runItemMissions = 17;
    // Fields are separated by semicolons and counted from the third: 3 becomes indexItemMissions,
    // 25 totalItemMissions, 1 indexBonusMissions and 500 totalBonusMissions. The 17 items already
    // collected go back to zero.
    Modules::dataMissionsUse = "M7;2019-03-07;3;25;1;500";
    // The word in the third field is split into the letters R, U and N, the fourth gives
    // indexBonusChallenge, and the last holds the two bounds between which the bonus falls.
    Modules::dataChallengeUse = "C2;2019-03-07;RUN;2;100,200";
    Modules::listTextColect = {"R"};

    // The HUD parts the reset touches.
    auto panel = [](const char* name) {
        GameObject* p = GameObject::Create(name);
        return p;
    };
    GameObject* crack = panel("CrackGlass");
    GameObject* highNow = panel("HighScoreNow");
    Modules::panelCrackGlass = crack;
    Modules::panelHighScoreNow = highNow;
    GameObject* guide = panel("GameGuide");
    Modules::panelGameGuide = guide;
    Text* guideText = GameObject::Create("TextGuide", guide)->AddComponent<Text>();
    guideText->SetText("Swipe down");
    GameObject* arrow = GameObject::Create("ArrowGuide", guide);
    // The arrow is both turned and hidden, so the reset has to undo each of the two separately.
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    arrow->SetActive(false);
    Image* icon = GameObject::Create("IconItemBuy", guide)->AddComponent<Image>();
    GameObject* buttons = panel("ButtonBuy");
    Modules::containButtonBuy = buttons;
    // The buttons and the bar below are leftovers of the old run; their containers must survive
    // the reset and end up empty.
    GameObject::Create("headStart", buttons);
    GameObject::Create("scoreBooster", buttons);
    GameObject* bars = panel("MesItems");
    Modules::containMesItems = bars;
    GameObject::Create("Bar", bars);
    Text* multiplier = panel("TextXPointPlay")->AddComponent<Text>();
    multiplier->SetText("x4");
    Modules::textXPointPlay = multiplier->gameObject();

    Modules::ResetGame();
    World::Get().Frame(1.0 / 60.0);  // destruction happens at the end of the frame

    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 0.0f);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(Modules::numberXpoint, 1);
    EXPECT_FALSE(Modules::useSkis || Modules::useRocket || Modules::useBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_FALSE(Modules::showScorePlay || Modules::runGameOverEffect || Modules::getPointFirst);

    EXPECT_EQ(Modules::indexItemMissions, 3);
    EXPECT_EQ(Modules::totalItemMissions, 25);
    EXPECT_EQ(Modules::indexBonusMissions, 1);
    EXPECT_EQ(Modules::totalBonusMissions, 500);
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_EQ(Modules::listTextRequire, (Modules::StringList{"R", "U", "N"}));
    EXPECT_TRUE(Modules::listTextColect.empty());
    EXPECT_EQ(Modules::indexBonusChallenge, 2);
    // The bonus is checked as a range, not a value: "100,200" allows 100 up to 199, with the upper
    // bound left out.
    EXPECT_GE(Modules::totalBonusChallenge, 100);
    EXPECT_LT(Modules::totalBonusChallenge, 200);

    EXPECT_FALSE(crack->activeSelf());
    EXPECT_FALSE(highNow->activeSelf());
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(guideText->text(), "Swipe left");
    // A w of 1 is the identity rotation; the quarter turn set above would give about 0.707.
    EXPECT_FLOAT_EQ(arrow->transform().localRotation.w, 1.0f);
    EXPECT_FALSE(icon->enabled());
    EXPECT_EQ(buttons->childCount(), 0u);
    EXPECT_EQ(bars->childCount(), 0u);
    EXPECT_EQ(multiplier->text(), "x1");
}

TEST_F(LifecycleTest, ShortMissionAndChallengeRecordsReadAsZeros) {
    // The first record has one field and the second has two, so every value ResetGame looks for
    // beyond them is absent. It must read those as zero or empty and not index past the end.
    Modules::dataMissionsUse = "M7";
    Modules::dataChallengeUse = "C2;2019-03-07";
    // A non-zero start shows that the missing field overwrites the old value and does not merely
    // leave it.
    Modules::totalItemMissions = 9;
    Modules::ResetGame();
    EXPECT_EQ(Modules::totalItemMissions, 0);
    EXPECT_TRUE(Modules::listTextRequire.empty());
    EXPECT_EQ(Modules::totalBonusChallenge, 0);
}

TEST_F(LifecycleTest, TheHeadStartButtonShowsItsLockWhileTheHeadStartIsForbidden) {
    GameObject* buttons = GameObject::Create("ButtonBuy");
    Modules::containButtonBuy = buttons;
    // Builds a button whose lock starts out of sight in both its parts, the image disabled and the
    // "Chain" child inactive. The lock is returned, not the button, because the checks are made on
    // it.
    auto button = [&](const char* code) {
        GameObject* b = GameObject::Create(code, buttons);
        GameObject* lock = GameObject::Create("IconLock", b);
        lock->AddComponent<Image>()->SetEnabled(false);
        GameObject::Create("Chain", lock)->SetActive(false);
        return lock;
    };
    GameObject* headLock = button("headStart");
    // The second button is the control: forbidding the head start must leave its lock hidden.
    GameObject* boosterLock = button("scoreBooster");

    Modules::SetAllowHoverbike(false);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(headLock->GetComponent<Image>()->enabled());
    EXPECT_TRUE(headLock->child(0)->activeSelf());
    EXPECT_FALSE(boosterLock->GetComponent<Image>()->enabled());

    // The chain is hidden by hand as a marker. If a repeated call did the work again, it would
    // show the chain once more.
    headLock->child(0)->SetActive(false);
    Modules::SetAllowHoverbike(false);  // already forbidden: nothing happens
    EXPECT_FALSE(headLock->child(0)->activeSelf());

    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(headLock->GetComponent<Image>()->enabled());
    EXPECT_FALSE(headLock->child(0)->activeSelf());
}

TEST_F(LifecycleTest, LeavingAPausedRunBanksItWithoutAResultPage) {
    FakePage* achievement = MakePage("ContainAchievement", Modules::containAchievement);
    // A paused game has a time scale of zero; leaving must restore it, or whatever comes next
    // would stand still.
    Time::SetTimeScale(0.0f);
    Modules::statusGame = StatusGame::play;
    Modules::autoTapPlay = true;
    Modules::totalScore = 100.0f;
    // 300 beats the stored 100, so the exit has to record a new best score although no game over
    // is played.
    Modules::scorePlayer = 300.0f;
    Modules::coinPlayer = 12;
    Modules::totalMysteryBox = 2;
    Modules::startViewOnline = true;  // a race, which leaving counts as failed
    Modules::HandleExitRun();
    EXPECT_EQ(Modules::failNow, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Modules::totalScore, 300.0f);
    EXPECT_EQ(Modules::totalCoin, 12);
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_EQ(achievement->starts, 0);
    // Leaving from pause still reaches the advert step, just as a finished run does.
    EXPECT_EQ(ads->interstitials, 1);
    Relaunch();
    EXPECT_FLOAT_EQ(Modules::totalScore, 300.0f);
    EXPECT_EQ(Modules::totalCoin, 12);
}

TEST_F(LifecycleTest, FallingOutOfTheWorldEndsTheRun) {
    LifecycleHooks::Install();
    struct Case {
        glm::vec3 at;
        bool ends;
    };
    // The limits are bracketed: a height of -49 is still in play and -51 is out, while 10.5 to the
    // side ends the run even at normal height.
    for (const Case& c :
         {Case{{0.0f, -49.0f, 0.0f}, false}, Case{{0.0f, -51.0f, 0.0f}, true}, Case{{10.5f, 1.0f, 0.0f}, true}}) {
        SetUp();
        // SetUp clears the hero hooks, so the installation has to follow it and be repeated for
        // each case.
        LifecycleHooks::Install();
        FakePage* achievement = MakePage("ContainAchievement", Modules::containAchievement);
        GameObject* runner = GameObject::Create("Runner");
        runner->AddComponent<HeroController>();
        runner->transform().localPosition = c.at;
        Modules::mainCharacter = runner;
        Modules::statusGame = StatusGame::play;
        Modules::coinPlayer = 5;
        // One frame must be enough to notice the position and carry out the whole game over.
        World::Get().Frame(1.0 / 60.0);
        SCOPED_TRACE(::testing::Message() << "at " << c.at.x << ", " << c.at.y);
        EXPECT_EQ(Modules::statusGame, c.ends ? StatusGame::over : StatusGame::play);
        // The coins show that the fall goes through the normal end of a run: 5 are banked when it
        // ends, and none while it goes on.
        EXPECT_EQ(Modules::totalCoin, c.ends ? 5 : 0);
        EXPECT_EQ(achievement->starts, c.ends ? 1 : 0);
        TearDown();
    }
}

}  // namespace
}  // namespace rl
