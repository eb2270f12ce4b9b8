// Power-ups: durations and their counting, the multiplier, stock caps, lane snapping, one flight
// at a time, the hoverboard absorbing a crash, and coins pulled in by a magnet.
#include "core/panel_show_use_item.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/magnet_controller.h"
#include "runner/move_to_magnet.h"
#include "runner_fixture.h"
#include "track/barrier_information.h"
#include "track/change_height_fog.h"
#include "track/item_information.h"

namespace rl::testing {
namespace {

// Feeds pickups to a running hero through RunFunctionItem and checks the shared state they change
// in Modules, along with the timer bars that count them down. SetUp adds the HUD column and the
// bar template these timers need, and RunningHero registers the hero as Modules::mainCharacter so
// that a bar running out can end its power-up. Tests therefore call RunningHero first, trigger an
// item, and step frames with Run or RunUntil until the effect shows or ends.
class PowerUpTest : public RunnerTest {
protected:
    void SetUp() override {
        // The base goes first because it resets the world and Modules, which would wipe out the
        // objects and pointers set below.
        RunnerTest::SetUp();
        // The HUD column the timer bars live in, and a bar template.
        GameObject* bars = GameObject::Create("ContainMesItems");
        bars->AddComponent<RectTransform>();
        Modules::containMesItems = bars;
        GameObject* bar = GameObject::Create("Bar");
        bar->AddComponent<RectTransform>();
        // Kept inactive since it is only a template; both the left and the right panel slot point
        // to this one object.
        bar->SetActive(false);
        Modules::panelShowEatItemsLeft = bar;
        Modules::panelShowEatItemsRight = bar;
    }
    // The running hero, as the game's runner (the bars end power-ups on it by name).
    HeroController* RunningHero() {
        RunnerTest::RunningHero();
        Modules::mainCharacter = hero->gameObject();
        return hero;
    }
    // Finds the live bar of a power-up by its item code among the column's children. Gives null
    // when there is none, which tests use to tell that a bar has gone.
    static PanelShowUseItem* Bar(TypeItems kind) {
        GameObject* bars = Modules::containMesItems.get();
        for (size_t i = 0; i < bars->childCount(); ++i)
            if (auto* b = bars->child(i)->GetComponent<PanelShowUseItem>(); b && b->codeItemNow == kind) return b;
        return nullptr;
    }
};

TEST_F(PowerUpTest, MagnetAtLevelFourLastsSeventeenToTwentyTwoSecondsOfRunningOnly) {
    Modules::levelUpgradeMagnet = 4;
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), glm::vec2(17.0f, 22.0f));
    RunningHero();
    hero->RunFunctionItem(TypeItems::magnet, 0.0f);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(hero->GetTypeAniRun(), TypeAniRun::runMagnet);
    Run(1.0f);
    PanelShowUseItem* bar = Bar(TypeItems::magnet);
    ASSERT_NE(bar, nullptr);
    // Its time stands still while a jetpack flies.
    Modules::useRocket = true;
    // The counter is saved and compared after two seconds of flight; it must not move by even one
    // step.
    const int counted = bar->runTimeCool;
    Run(2.0f);
    EXPECT_EQ(bar->runTimeCool, counted);
    Modules::useRocket = false;
    float rest = 0.0f;
    ASSERT_TRUE(RunUntil([] { return !Modules::useMagnet; }, 30.0f, &rest));
    // Adds the second run before the flight to the time after it and leaves out the two frozen
    // seconds. A rest of 16 s, for example, makes 17 s, the lower end of the range.
    EXPECT_GE(1.0f + rest, 17.0f);
    // Half a second above the range's upper end of 22 leaves room for the bar to finish.
    EXPECT_LE(1.0f + rest, 22.5f);
    EXPECT_EQ(hero->GetTypeAniRun(), TypeAniRun::runNormal);
}

TEST_F(PowerUpTest, MultiplierRestartsItsBarWithoutDoublingAgainAndUndoesExactly) {
    RunningHero();
    Modules::xPointPlayer = 3;  // two score boosters bought
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    Run(3.0f);
    PanelShowUseItem* bar = Bar(TypeItems::xpoint);
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->runTimeCool, 0);
    // A second pickup while the first is active must not double again: the value stays 6 instead
    // of becoming 12, and only the bar's counter goes back to 0.
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(bar->runTimeCool, 0);
    ASSERT_TRUE(RunUntil([] { return !Modules::useXPoint; }, 15.0f));
    // Ending the power-up gives back the bought value of 3, not a default of 1.
    EXPECT_EQ(Modules::xPointPlayer, 3);
    hero->RemoveXPointItem();  // ending it twice changes nothing
    EXPECT_EQ(Modules::xPointPlayer, 3);
}

TEST_F(PowerUpTest, StockPickupsStopAtTheirCeilings) {
    RunningHero();
    Modules::totalSkis = Modules::maxHoverboard;
    hero->RunFunctionItem(TypeItems::hoverboard, 0.0f);
    // The stock was already at maxHoverboard, so this pins the ceiling to 9999 as well as showing
    // that a pickup cannot pass it.
    EXPECT_EQ(Modules::totalSkis, 9999);
    // Starts one below the ceiling: the first pickup reaches it and the second must add nothing.
    Modules::totalHeadStart = Modules::maxHeadstart - 1;
    hero->RunFunctionItem(TypeItems::headStart, 0.0f);
    hero->RunFunctionItem(TypeItems::headStart, 0.0f);
    EXPECT_EQ(Modules::totalHeadStart, Modules::maxHeadstart);
}

TEST_F(PowerUpTest, PickupsSnapTheRunnerToTheNearestLane) {
    struct Case {
        float x;
        int lane;
    };
    // The switch to a side lane comes well before the halfway mark of 2.5 between lanes. On the
    // left -1.4 still gives lane 0 and -1.6 gives lane -1; on the right 1.4 gives lane 0 and 2.0
    // already gives lane 1, at x = 5.
    for (const Case c : {Case{-5.0f, -1}, Case{-1.4f, 0}, Case{-1.6f, -1}, Case{2.0f, 1}, Case{1.4f, 0}}) {
        SCOPED_TRACE(c.x);
        // Each case gets a fresh world. The test framework also calls SetUp and TearDown around
        // the whole body, so both run twice in a row at the ends and have to bear that.
        SetUp();
        RunningHero();
        hero->RunFunctionItem(TypeItems::trampoline, c.x);
        EXPECT_EQ(hero->GetNumberLaneOld(), c.lane);
        EXPECT_FLOAT_EQ(At().x, static_cast<float>(c.lane) * 5.0f);
        EXPECT_TRUE(Modules::useJumper);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        TearDown();
    }
}

TEST_F(PowerUpTest, JetpackTakenWhileTheHoverbikeFliesTakesOverTheFlight) {
    RunningHero();
    hero->RunFunctionItem(TypeItems::hoverbike, 0.0f);
    ASSERT_TRUE(Modules::useCable);
    // Waits until the hoverbike has reached flying height, so the jetpack takes over in mid-air
    // and not during the climb.
    ASSERT_TRUE(RunUntil([&] { return At().y >= 19.9f; }, 5.0f));
    hero->RunFunctionItem(TypeItems::jetpack, 0.0f);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    Run(6.0f);  // the hoverbike's bar is gone, the jetpack's still runs
    // The old bar has to go without ending the new flight. If it switched off whatever was flying,
    // useRocket would be false and the runner would be coming down by now.
    EXPECT_EQ(Bar(TypeItems::hoverbike), nullptr);
    EXPECT_NE(Bar(TypeItems::jetpack), nullptr);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_GE(At().y, 19.9f);
    // Once its bar has gone the runner comes down and the flight ends.
    ASSERT_TRUE(RunUntil([] { return !Modules::useRocket; }, 10.0f));
    // The flight's doubled speed must be undone when it ends, back to a factor of 1.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return At().y < 0.5f; }, 5.0f));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PowerUpTest, HoverboardAbsorbsAHeadOnCrashClearsTheWayAndEndsMomentsLater) {
    RunningHero();
    Modules::totalSkis = 2;
    hero->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 1);
    hero->UseSkis();  // one at a time
    EXPECT_EQ(Modules::totalSkis, 1);
    Run(1.0f);
    // The obstacle hit, and another one well ahead on the same stretch.
    GameObject* ahead = GameObject::Create("Ahead");
    ahead->SetLayerName("ZQR-Barrier");
    // In the right lane and 40 units ahead, while the runner is in the middle one, so clearing the
    // way has to reach past the obstacle that was hit.
    ahead->transform().localPosition = {5.0f, 1.0f, 40.0f};
    ahead->AddComponent<BoxCollider>()->isTrigger = true;
    ahead->AddComponent<BarrierInformation>()->parentBarrier = ahead;
    GameObject* hit = GameObject::Create("Hit");
    hit->SetLayerName("ZQR-Barrier");
    hit->transform().localPosition = {0.0f, 1.0f, 2.0f};
    // This one has no collider, because the collision is handed to the hero by hand below instead
    // of coming from physics.
    hit->AddComponent<BarrierInformation>();
    Collision c;
    c.gameObject = hit;
    // The contact point lies 1.2 above the runner's position and 0.5 in front of it, which makes
    // it a head-on hit.
    c.contacts.push_back({At() + glm::vec3(0.0f, 1.2f, 0.5f), glm::vec3(0.0f), 0.0f});
    hero->OnCollisionEnter(c);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // No frame has run since the call, so the obstacle ahead must be switched off within the
    // collision handler itself.
    EXPECT_FALSE(ahead->activeSelf());
    // The board outlasts the crash for a moment; it must still be in use here and be gone half a
    // second later.
    EXPECT_TRUE(Modules::useSkis);
    Run(0.5f);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PowerUpTest, MagnetPullsRevealedCoinsInAndEachCountsOnce) {
    RunningHero();
    GameObject* magnet = GameObject::Create("Magnet", hero->gameObject());
    magnet->transform().localPosition = {0.0f, 1.5f, 0.0f};
    auto* m = magnet->AddComponent<MagnetController>();
    m->speedMove = 0.5f;
    m->radiusEnd = 0.3f;
    GameObject* piece = GameObject::Create("Piece");
    // Builds a coin the way the magnet expects it: a trigger box and the item information on the
    // coin, and a "Model" child whose active flag says whether the coin is revealed.
    auto coin = [&](glm::vec3 at, bool revealed) {
        GameObject* c = GameObject::Create("Coin", piece);
        c->transform().localPosition = at;
        c->AddComponent<BoxCollider>()->isTrigger = true;
        c->AddComponent<ItemInformation>()->typeItem = TypeItems::coin;
        GameObject* model = GameObject::Create("Model", c);
        model->SetActive(revealed);
        return c;
    };
    GameObject* a = coin({5.0f, 1.0f, 6.0f}, true);
    coin({-5.0f, 1.0f, 8.0f}, true);
    coin({0.0f, 1.0f, 5.0f}, false);  // not revealed yet: left alone
    Run(0.15f);
    ASSERT_TRUE(MoveToMagnet::IsPulled(a));
    // A coin being pulled leaves its piece and becomes a root object, so it no longer moves along
    // with the piece.
    EXPECT_EQ(a->parent(), nullptr);
    // Touching a coin on its way in does not count it.
    hero->OnTriggerEnter(a->GetComponent<BoxCollider>());
    EXPECT_EQ(Modules::coinPlayer, 0);
    Run(1.0f);
    // Coin a and the one in the left lane make 2. The hidden coin adds nothing, and neither does
    // the touch above.
    EXPECT_EQ(Modules::coinPlayer, 2);
    // After it is counted the coin goes back under its piece, switched off, ready to be shown
    // again.
    EXPECT_EQ(a->parent(), piece);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(MoveToMagnet::IsPulled(a));
    // Shown again, the coin can be pulled once more by the puller it kept.
    MoveToMagnet* kept = a->GetComponent<MoveToMagnet>();
    a->SetActive(true);
    // The model has to be on as well, since the magnet leaves a coin with a hidden model alone.
    a->child(0)->SetActive(true);
    a->transform().localPosition = {5.0f, 1.0f, 6.0f};
    Run(0.15f);
    EXPECT_TRUE(MoveToMagnet::IsPulled(a));
    // The same component is used again; a second one on the coin could count it twice.
    EXPECT_EQ(a->GetComponent<MoveToMagnet>(), kept);
    Run(1.0f);
    EXPECT_EQ(Modules::coinPlayer, 3);
}

}  // namespace
}  // namespace rl::testing

namespace rl::testing {
namespace {

// The three balloon clips are set here because the fixture's hero has none. The ride is followed
// through statusGame, from flyScene at the pickup back to play after landing, with the greatest
// height recorded on every frame. It must come within half a unit of balloonHeight, which is 12.
TEST_F(PowerUpTest, BalloonClimbsComesDownAndHandsBackToTheRun) {
    RunningHero();
    hero->aniMoveUp = TestClip("BalloonUp", 0.6f);
    hero->aniDriver = TestClip("BalloonDriver", 1.0f);
    hero->aniMoveDown = TestClip("BalloonDown", 0.6f);
    hero->balloonHeight = 12.0f;
    Modules::useRocket = false;
    hero->RunFunctionItem(TypeItems::balloon, 5.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    // The pickup at x = 5 also moves the runner to lane 1.
    EXPECT_EQ(hero->GetNumberLaneOld(), 1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    float top = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        top = std::max(top, At().y);
        return Modules::statusGame == StatusGame::play;
    }, 15.0f));
    EXPECT_NEAR(top, 12.0f, 0.5f);
    EXPECT_LT(At().y, 0.5f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(PowerUpTest, BalloonLandingOnARoofPutsTheFogBack) {
    RunningHero();
    GameObject* cam = GameObject::Create("MainCamera");
    cam->AddComponent<CameraController>();
    auto* fog = cam->AddComponent<ChangeHeightFog>();
    fog->fogOrigin = {70.0f, 130.0f};
    hero->aniMoveUp = TestClip("BalloonUp", 0.3f);
    hero->aniDriver = TestClip("BalloonDriver", 1.0f);
    hero->aniMoveDown = TestClip("BalloonDown", 0.6f);
    hero->balloonHeight = 12.0f;
    hero->RunFunctionItem(TypeItems::balloon, 0.0f);
    // A roof has come under the runner by the time it comes down.
    ASSERT_TRUE(RunUntil([&] { return At().y > 10.0f; }, 10.0f));
    // With the default height of 1 and its top at 6, the block fills heights 5 to 6, so the runner
    // must land at about 6 instead of on the floor.
    Block("Roof", 0.0f, 4.0f, 6.0f);
    ASSERT_TRUE(RunUntil([&] { return Modules::statusGame == StatusGame::play; }, 10.0f));
    EXPECT_NEAR(At().y, 6.0f, 0.3f);
    // The fog has to return to the fogOrigin pair of 70 and 130 even though the landing is above
    // ground level.
    EXPECT_EQ(RenderSettings::fogStartDistance, 70.0f);
    EXPECT_EQ(RenderSettings::fogEndDistance, 130.0f);
}

}  // namespace
}  // namespace rl::testing

namespace rl::testing {
namespace {

TEST_F(PowerUpTest, TutorialDoubleTapWithoutHeadStartsEndsTheTutorialAndHidesTheGuide) {
    RunningHero();
    GameObject* guide = GameObject::Create("PanelGameGuide");
    GameObject::Create("TextGuide", guide)->AddComponent<Text>();
    Modules::panelGameGuide = guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 3;
    Modules::totalSkis = 3;
    hero->UseSkis();  // before its step the hoverboard is kept for later
    EXPECT_FALSE(Modules::useSkis);
    Modules::stepGuide = 4;
    // With no head start in stock there is nothing left to teach, so using the board at step 4
    // ends the tutorial.
    Modules::totalHeadStart = 0;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 2);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(guide->FindDescendant("TextGuide")->GetComponent<Text>()->text(), HeroHooks::EnglishText("playBeginMove"));
    // The closing text stays for about a second: still shown after 0.9 s, hidden by 1.1 s.
    Run(0.9f);
    EXPECT_TRUE(guide->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(guide->activeSelf());
}

TEST_F(PowerUpTest, TutorialDoubleTapWithAHeadStartOwnedShowsTheHeadStartButtonsPicture) {
    RunningHero();
    GameObject* guide = GameObject::Create("PanelGameGuide");
    GameObject::Create("TextGuide", guide)->AddComponent<Text>();
    Image* icon = GameObject::Create("IconItemBuy", guide)->AddComponent<Image>();
    icon->SetEnabled(false);  // as the guide is built: hidden until this step
    Modules::panelGameGuide = guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    Modules::totalSkis = 3;
    // Owning a head start is what separates this case from the one before: the tutorial goes on to
    // the head start step instead of ending.
    Modules::totalHeadStart = 2;
    hero->UseSkis();
    EXPECT_EQ(Modules::gameGuide, "YES");  // the head start comes next
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(icon->enabled());
    // Both the image component and its object must be on, as either one alone would leave the
    // picture hidden.
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(guide->FindDescendant("TextGuide")->GetComponent<Text>()->text(), HeroHooks::EnglishText("playUseHoverbike"));
}

}  // namespace
}  // namespace rl::testing
