// Contacts and crashes: the head-on rules, side bumps and the push-back, stumbles and the pursuer,
// flights passing through, and crashes on the bonus road.
#include "platform/physics/box_collider.h"
#include "runner_fixture.h"
#include "track/barrier_information.h"

namespace rl::testing {
namespace {

// Tests hand made-up collisions straight to the runner instead of waiting for physics to produce
// them, then watch the game status, the pursuer's distance and the save-me box. The box starts
// hidden, so finding it active later means that the runner opened it.
class CrashTest : public RunnerTest {
protected:
    // The loop tests call this again for each case, on top of the call gtest has already made, so
    // it must rebuild the save-me box and point the global at the new one each time.
    void SetUp() override {
        RunnerTest::SetUp();
        saveMe = GameObject::Create("SaveMe");
        saveMe->SetActive(false);
        Modules::mesSaveMeBox = saveMe;
    }

    // An obstacle (no collider unless `solidBox`: contacts are handed to the runner directly).
    static GameObject* Obstacle(glm::vec3 at, glm::vec3 scale, TypeBarrier type = TypeBarrier::normal,
                                TypeFalling falling = TypeFalling::front) {
        // The position is the centre and the scale the full size, so y 3 with height 6 reaches
        // from the ground to a top at 6. A collider is left off; tests in which the runner must
        // find the obstacle by itself add one.
        GameObject* go = GameObject::Create("Obstacle");
        go->SetLayerName("ZQR-Barrier");
        go->transform().localPosition = at;
        go->transform().localScale = scale;
        auto* info = go->AddComponent<BarrierInformation>();
        info->typeBarrier = type;
        info->typeFalling = falling;
        return go;
    }
    // The runner's collider touched at `point` (world).
    void Touch(GameObject* other, glm::vec3 point) {
        // One contact is enough. Its vector and number after the point stay zero, so a verdict can
        // rest only on the point, the obstacle and the runner's own state.
        Collision c;
        c.gameObject = other;
        c.contacts.push_back({point, glm::vec3(0.0f), 0.0f});
        hero->OnCollisionEnter(c);
    }
    // A touch on the runner's right side, at mid height.
    void TouchRight(GameObject* other) { Touch(other, At() + glm::vec3(0.7f, 1.2f, 0.0f)); }

    // The running hero with its crash clips.
    HeroController* RunningHero() {
        // This hides the fixture's method of the same name, so the base version has to be called
        // by its qualified name. The length of 1.0 given to the crash clips matters to the timings
        // below, such as the cracked glass expected one second after a crash.
        RunnerTest::RunningHero();
        hero->aniDieFront = TestClip("DieFront", 1.0f);
        hero->aniDieBackScene = TestClip("DieBackScene", 1.0f);
        hero->aniDieCatch = TestClip("DieCatch", 1.0f);
        return hero;
    }

    GameObject* saveMe = nullptr;
};

TEST_F(CrashTest, SideContactIsHeadOnWhenTheObstacleStandsInTheRunnersLane) {
    // The contact is at x 0.7 in all three cases. An obstacle 2 wide at 1.4 spans 0.4 to 2.4 and
    // at -1.5 spans -2.5 to -0.5, both close enough to lane 0 to be head-on. At 5 it spans 4 to 6,
    // which is the next lane, so it counts as a side bump.
    struct Case {
        float obstacleX;
        TypeCollider expected;
        StatusGame after;
    };
    // The runner is in lane 0; the obstacle's x decides, not where the contact point lies.
    const Case cases[] = {{1.4f, TypeCollider::front, StatusGame::over},
                          {-1.5f, TypeCollider::front, StatusGame::over},
                          {5.0f, TypeCollider::right, StatusGame::play}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstacleX);
        SetUp();
        RunningHero();
        // A side bump takes one step off this distance, and zero means caught. Starting at 2
        // leaves 1 after the bump, so a game over in this test can come only from a head-on
        // verdict.
        Modules::distanceEnemy = 2;
        TouchRight(Obstacle({c.obstacleX, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
        EXPECT_EQ(hero->typeCollider, c.expected);
        EXPECT_EQ(Modules::statusGame, c.after);
        TearDown();
    }
}

TEST_F(CrashTest, LandingLowOnATrainFaceIsAHeadOnCrashButOnTheRoofALanding) {
    RunningHero();
    // A train 6 high: its top at 6.
    GameObject* train = Obstacle({0.0f, 3.0f, 10.0f}, {3.0f, 6.0f, 30.0f}, TypeBarrier::normal, TypeFalling::front);
    Collision low;
    // The contact is built by hand and passed to ClassifyContact, which gives the verdict without
    // going through OnCollisionEnter. That lets one train be judged from several heights without
    // ending the run.
    low.gameObject = train;
    low.contacts.push_back({At() + glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(0.0f), 0.0f});
    EXPECT_EQ(hero->ClassifyContact(low), TypeCollider::front);

    // The feet and the contact move up together to the top of the train at 6. The obstacle is the
    // same, so height alone turns the crash into a landing.
    hero->transform().SetPosition({0.0f, 6.0f, 0.0f});
    Collision top = low;
    top.contacts[0].point = glm::vec3(0.0f, 6.0f, 0.0f);
    EXPECT_EQ(hero->ClassifyContact(top), TypeCollider::bottom);

    // A ramp (never falls) is ground however low it is touched.
    train->GetComponent<BarrierInformation>()->typeBarrier = TypeBarrier::neverFall;
    // The contact still holds the low point taken before the runner was lifted, the one that was a
    // head-on crash above. Only the barrier type has changed, so the type overrides the height.
    EXPECT_EQ(hero->ClassifyContact(low), TypeCollider::bottom);
}

TEST_F(CrashTest, SideBumpPushesBackIntoTheLaneItCameFromAndCrashesIntoWhatStandsThere) {
    RunningHero();
    Modules::distanceEnemy = 2;
    hero->MoveRight();
    // Lanes are 5 apart, so x just past 2 is in the middle of the change from lane 0 to lane 1.
    // The bump must come here, while there is still a lane to be pushed back into.
    ASSERT_TRUE(RunUntil([&] { return At().x > 2.0f; }, 1.0f));
    // Something has moved into the lane the runner left.
    GameObject* blocker = Obstacle({0.0f, 1.0f, 0.0f}, {2.0f, 4.0f, 4.0f});
    // This obstacle needs a real collider because no contact is handed over for it: the push-back
    // has to find it. As a trigger it reports the overlap without physically stopping the runner.
    blocker->AddComponent<BoxCollider>()->isTrigger = true;
    TouchRight(Obstacle({7.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(hero->typeCollider, TypeCollider::right);
    // The push-back replaces the lane change. If both stayed active, they would pull the runner
    // toward different lanes in the same frame.
    EXPECT_TRUE(hero->GetMesStartBack());
    EXPECT_FALSE(hero->GetMesStartMove());
    EXPECT_EQ(Modules::distanceEnemy, 1);

    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::over; }, 1.0f));
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::dieBackScene);
    // The crash clip over, the screen cracks.
    GameObject* glass = GameObject::Create("CrackGlass");
    glass->SetActive(false);
    Modules::panelCrackGlass = glass;
    Run(1.0f);
    EXPECT_TRUE(glass->activeSelf());
    // The box is still closed 1.8 s after the crash and open at 2.1 s, so it follows the cracked
    // glass by about a second.
    Run(0.8f);
    EXPECT_FALSE(saveMe->activeSelf());
    Run(0.3f);
    EXPECT_TRUE(saveMe->activeSelf());
}

TEST_F(CrashTest, SideBumpIntoAFreeLaneEndsBackInItsLane) {
    RunningHero();
    Modules::distanceEnemy = 2;
    hero->MoveRight();
    ASSERT_TRUE(RunUntil([&] { return At().x > 2.0f; }, 1.0f));
    TouchRight(Obstacle({7.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneBackHero(); }, 2.0f));
    // The comparison is exact because the push-back must end on the lane's centre. A small
    // remainder would be carried into the next lane change.
    EXPECT_FLOAT_EQ(At().x, 0.0f);
    EXPECT_EQ(hero->GetNumberLaneOld(), 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // A second side hit while pushed back is a crash.
    hero->MoveRight();
    ASSERT_TRUE(RunUntil([&] { return At().x > 2.0f; }, 1.0f));
    TouchRight(Obstacle({7.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    TouchRight(Obstacle({7.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(CrashTest, TwoStumblesWithinFiveSecondsGetTheRunnerCaughtUnlessOnTheHoverboard) {
    for (const bool skis : {false, true}) {
        SCOPED_TRACE(skis);
        SetUp();
        RunningHero();
        Modules::distanceEnemy = 2;
        Modules::useSkis = skis;
        hero->ColliderObjectSlowSpeed();
        EXPECT_EQ(Modules::distanceEnemy, 1);
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.0f);  // the track halts
        // Two seconds is well short of the time the pursuer needs to fall back, so the distance is
        // still 1 when the second stumble comes and takes it to 0.
        Run(2.0f);
        hero->ColliderObjectSlowSpeed();
        if (!skis) {
            EXPECT_EQ(Modules::distanceEnemy, 0);
            EXPECT_EQ(Modules::statusGame, StatusGame::over);
            EXPECT_EQ(hero->statusHero, StatusHero::fallC);
            // Being caught opens the box later than a crash does: still closed at 2.9 s, open at
            // 3.1 s.
            Run(2.9f);
            EXPECT_FALSE(saveMe->activeSelf());
            Run(0.2f);
            EXPECT_TRUE(saveMe->activeSelf());
        } else {
            // The hoverboard pays for the second stumble. The distance goes back to 2 instead of
            // down to 0, and the board itself is gone shortly afterwards, not necessarily in the
            // same frame.
            EXPECT_EQ(Modules::distanceEnemy, 2);
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            Run(0.4f);
            EXPECT_FALSE(Modules::useSkis);
        }
        TearDown();
    }
}

TEST_F(CrashTest, StumblesCostNothingDuringTheTutorial) {
    RunningHero();
    Modules::gameGuide = "YES";
    int sounds = 0;
    HeroHooks::playAudioClipFree = [&](const auto&, bool) { ++sounds; };
    const std::vector<float> silence(64, 0.0f);
    // With a clip in place, a count of zero shows that the stumble sound was held back, not that
    // there was nothing to play.
    Modules::audioCollider = AudioClip::FromFloat("bump", 1, silence);
    // The distance starts at 1, so outside the tutorial the first of these stumbles would already
    // get the runner caught.
    for (int i = 0; i < 3; ++i) hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(CrashTest, FlightsPassThroughEverything) {
    // Pointers let one loop switch on a different flight per case. Nothing in the loop clears the
    // flag again, so the cases stay separate only because the fixture resets it.
    bool* const flags[] = {&Modules::useRocket, &Modules::useJumper, &Modules::useCable};
    for (bool* flag : flags) {
        SetUp();
        RunningHero();
        *flag = true;
        Touch(Obstacle({0.0f, 1.0f, 2.0f}, {2.0f, 2.0f, 2.0f}, TypeBarrier::alwaysFall), At() + glm::vec3(0, 1.2f, 0.5f));
        TouchRight(Obstacle({5.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_FALSE(hero->GetMesStartBack());
        EXPECT_EQ(Modules::distanceEnemy, 1);
        TearDown();
    }
}

TEST_F(CrashTest, ACrashOnTheBonusRoadReturnsToTheNormalTrack) {
    RunningHero();
    Modules::useBonus = true;
    Touch(Obstacle({0.0f, 1.0f, 2.0f}, {2.0f, 2.0f, 2.0f}), At() + glm::vec3(0, 1.2f, 0.5f));
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(hero->GetOverBonusRoad());
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::dieBack);
    // The crash passes through the short bonusEffect state first. Within 0.2 s the runner is
    // playing again, above the normal track.
    Run(0.2f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_EQ(hero->GetNumberLaneOld(), 0);
    EXPECT_GT(At().y, 10.0f);  // dropping back from above the middle lane
    // This reaches 3.2 s after the crash, later than the box opens in the crash and caught tests
    // above, so a box still closed means that none was scheduled.
    Run(3.0f);
    EXPECT_FALSE(saveMe->activeSelf());
}

TEST_F(CrashTest, ASecondWayOffTheBonusRoadWhileTheFirstRunsChangesNothing) {
    RunningHero();
    Modules::useBonus = true;
    hero->SetDownBonusRoad(2);  // the box: idle clip
    ASSERT_EQ(hero->GetMesAniRunNow(), TypeAniRun::idleMenu);
    // The first call owns the way down until it is over. If the fall or the crash got through, the
    // clip would change from idleMenu and the return could be started twice.
    hero->SetDownBonusRoad(0);  // a fall right after
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::idleMenu);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    Run(0.2f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(CrashTest, FrozenRaceIgnoresCrashesAndNeverOpensTheSaveMe) {
    RunningHero();
    hero->ColliderObjectSlowSpeed();  // distanceEnemy 1 → 0: caught, save-me due in 3 s
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    hero->SetStopGame();
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    // The catch had the box due at 3 s. Running to 3.5 s shows that freezing the race also stops
    // what was already pending.
    Run(3.5f);
    EXPECT_FALSE(saveMe->activeSelf());
}

}  // namespace
}  // namespace rl::testing

namespace rl::testing {
namespace {

TEST_F(CrashTest, OnTheHoverboardAWallThatSupportsItIsRiddenAndSwipesIntoItAreIgnored) {
    RunningHero();
    Modules::useSkis = true;
    Modules::distanceEnemy = 2;
    GameObject* wall = Obstacle({5.0f, 3.0f, 10.0f}, {2.0f, 6.0f, 30.0f});
    wall->GetComponent<BarrierInformation>()->supportSkis = true;
    TouchRight(wall);
    // A touch on the right gives 2, and 0 means that no ride is going on. The ride uses the jump,
    // which is why a jump has started as well.
    EXPECT_EQ(hero->GetHandleJumpSkisWall(), 2);
    EXPECT_TRUE(hero->GetMesStartJump());
    EXPECT_EQ(Modules::distanceEnemy, 2);  // no stumble
    hero->MoveRight();
    EXPECT_FALSE(hero->GetMesStartMove());
    // The ride ends at the top of its jump, back in the lane.
    ASSERT_TRUE(RunUntil([&] { return hero->GetHandleJumpSkisWall() == 0; }, 3.0f));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->GetNumberLaneOld(), 0);
}

}  // namespace
}  // namespace rl::testing

namespace rl::testing {
namespace {

// A wall hit half way through a lane change: the ride never leaves the runner between lanes.
class WallRideTest : public CrashTest {
protected:
    GameObject* StartRideMidChange() {
        RunningHero();
        Modules::useSkis = true;
        Modules::distanceEnemy = 2;
        GameObject* wall = Obstacle({7.0f, 3.0f, 10.0f}, {2.0f, 6.0f, 30.0f});
        wall->GetComponent<BarrierInformation>()->supportSkis = true;
        hero->MoveRight();
        // EXPECT is used because gtest's ASSERT macros work only in functions returning void, and
        // this one returns the wall. A failure here is recorded but does not stop the calling
        // test.
        EXPECT_TRUE(RunUntil([&] { return At().x > 2.0f; }, 1.0f));
        TouchRight(wall);
        EXPECT_EQ(hero->GetHandleJumpSkisWall(), 2);
        return wall;
    }
};

TEST_F(WallRideTest, RollingOffTheRideDropsBackIntoTheLaneItCameFrom) {
    StartRideMidChange();
    // Taken before the roll, this proves that the ride was holding the runner between lanes 0 and
    // 1, so ending at exactly 0 is a real return and not a runner that had stayed in its lane.
    const float rideX = At().x;
    hero->MoveDown();
    EXPECT_TRUE(hero->GetMesStartBack());
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneBackHero(); }, 2.0f));
    EXPECT_GT(rideX, 2.0f);
    EXPECT_FLOAT_EQ(At().x, 0.0f);
    EXPECT_EQ(hero->GetNumberLaneOld(), 0);
}

TEST_F(WallRideTest, TheTopOfTheRideEasesBackAtHalfSpeed) {
    StartRideMidChange();
    ASSERT_TRUE(RunUntil([&] { return hero->GetMesStartBack(); }, 3.0f));
    const float x0 = At().x;
    // At 3 units a second, 0.1 s covers 0.3. Full speed would cover 0.6, far outside the tolerance
    // of 0.06, which is 0.02 s of travel.
    Run(0.1f);
    // numSpeedAct 6 × speedMoveBack 1 × 0.5: three units a second.
    EXPECT_NEAR(x0 - At().x, 0.3f, 0.06f);
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneBackHero(); }, 2.0f));
    EXPECT_FLOAT_EQ(At().x, 0.0f);
}

TEST_F(WallRideTest, ThePushBackOffTheRideMeetsWhatHasMovedIntoTheLane) {
    StartRideMidChange();
    // A train arrives in the lane the runner returns to while it rides the wall.
    GameObject* train = GameObject::Create("Train");
    // The part is 20 high around y 5, so it reaches from -5 to 15 and stands in the way at
    // whatever height the runner comes off the wall.
    GameObject* part = Obstacle({0.0f, 5.0f, 0.0f}, {3.0f, 20.0f, 4.0f});
    part->SetParent(train, true);
    // This link leads from the part that is hit to the whole train. The test then expects the
    // parent object to be switched off, not just the part.
    part->GetComponent<BarrierInformation>()->parentBarrier = train;
    part->AddComponent<BoxCollider>()->isTrigger = true;
    ASSERT_TRUE(RunUntil([&] { return hero->GetMesStartBack(); }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneBackHero(); }, 2.0f));
    Run(0.5f);
    // The hoverboard takes the hit: the train goes, then the board, and the run goes on.
    EXPECT_FALSE(train->activeSelf());
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
}  // namespace rl::testing
