// The runner's lanes, jumps, rolls, falls, ground probes, clip speeds and the tutorial steps.
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "platform/ui/text.h"
#include "runner_fixture.h"
#include "track/barrier_information.h"

namespace rl::testing {
namespace {

// ---------------------------------------------------------------- lanes

TEST_F(RunnerTest, LaneChangeTakesAboutAFifthOfASecondAndSnapsToTheLane) {
    RunningHero();
    hero->MoveRight();
    float took = 0.0f;
    // RunUntil reports the elapsed time through its last argument. Five units in 0.12 to 0.22 s
    // means an average of roughly 23 to 42 units a second.
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f, &took));
    EXPECT_GT(took, 0.12f);
    EXPECT_LT(took, 0.22f);
    EXPECT_EQ(hero->GetNumberLaneOld(), 1);
    // Position, lane number and old point must agree exactly once the change is over, since a
    // leftover error in one of them would shift the moves that follow.
    EXPECT_FLOAT_EQ(At().x, 5.0f);
    EXPECT_FLOAT_EQ(hero->GetOldPoint().x, 5.0f);
}

TEST_F(RunnerTest, SwipeFromTheEdgeLaneHeadsForTheSideUnlessNothingMayCostTheRun) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool moves;
    };
    const Case cases[] = {
        {"normal run", [] {}, true},
        {"tutorial", [] { Modules::gameGuide = "YES"; }, false},
        {"bonus road", [] { Modules::useBonus = true; }, false},
        {"jetpack", [] { Modules::useRocket = true; }, false},
        {"trampoline", [] { Modules::useJumper = true; }, false},
        {"hoverbike", [] { Modules::useCable = true; }, false},
    };
    // SetUp starts each case afresh in the loops of this file, so flags and objects from the case
    // before must not survive it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        RunningHero();
        hero->MoveLeft();
        ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
        ASSERT_EQ(hero->GetNumberLaneOld(), -1);
        Modules::stepGuide = 9;  // past the tutorial's steps
        // The state is switched on after the runner has reached lane -1, so the first lane change
        // is an ordinary one and only the swipe at the edge is judged.
        c.set();
        hero->MoveLeft();
        EXPECT_EQ(hero->GetMesStartMove(), c.moves);
        // Lane -2 lies beyond the track at x -10. When the swipe is refused, the target has to
        // stay at -1, or a later move would be counted from a lane that does not exist.
        EXPECT_EQ(hero->GetNumberLaneNew(), c.moves ? -2 : -1);
        Run(0.05f);
        if (c.moves) {
            EXPECT_LT(At().x, -5.5f);  // toward x = -10, where the side of the track stops it
        } else {
            EXPECT_FLOAT_EQ(At().x, -5.0f);
        }
        // The mirror image from the right edge.
        if (!c.moves) {
            Modules::gameGuide = "NO";
            Modules::useBonus = Modules::useRocket = Modules::useJumper = Modules::useCable = false;
            // ReStart has to bring the runner from lane -1 back to the middle. One MoveRight then
            // reaches lane 1, the right edge, and the second one is the swipe under test.
            hero->ReStart();
            hero->MoveRight();
            ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
            c.set();
            hero->MoveRight();
            EXPECT_FALSE(hero->GetMesStartMove());
        }
    }
}

TEST_F(RunnerTest, QueuedLaneMoveRunsWhenTheChangeEndsAndIsDroppedAtTheEdge) {
    RunningHero();
    hero->MoveLeft();
    hero->MoveRight();  // not queued without checkMoreMove
    EXPECT_EQ(hero->GetAddMoreMove(), 0);
    hero->MoveRight(true);
    // The queue holds one code: 1 for left, 2 for right and 3 for a jump. Queuing leaves the
    // running change alone, so the target lane is still -1.
    EXPECT_EQ(hero->GetAddMoreMove(), 2);
    EXPECT_EQ(hero->GetNumberLaneNew(), -1);
    // The wait is on the lane number because the queued move begins in the very frame in which the
    // first one ends, so the runner is already changing lanes again when the arrival is noticed.
    ASSERT_TRUE(RunUntil([&] { return hero->GetNumberLaneOld() == -1; }, 1.0f));
    // The queued move started in the same frame the first one ended.
    EXPECT_TRUE(hero->GetMesStartMove());
    EXPECT_EQ(hero->GetNumberLaneNew(), 0);
    EXPECT_EQ(hero->GetAddMoreMove(), 0);
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
    EXPECT_FLOAT_EQ(At().x, 0.0f);

    // Heading into the left lane, a queued left is dropped on arrival (and stays queued).
    hero->MoveLeft();
    hero->MoveLeft(true);
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
    // These extra frames give a wrongly kept move time to show itself. A queued left run from lane
    // -1 would head for -2 and carry x below -5.
    Run(0.1f);
    EXPECT_EQ(hero->GetNumberLaneOld(), -1);
    EXPECT_FALSE(hero->GetMesStartMove());
    EXPECT_EQ(hero->GetAddMoreMove(), 1);
    EXPECT_FLOAT_EQ(At().x, -5.0f);
}

// ---------------------------------------------------------------- jumps

TEST_F(RunnerTest, JumpRisesFiveUnitsLandsAndQueuesASecondJumpUntilTheLanding) {
    RunningHero();
    hero->MoveUp();
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::jumpNormal);
    // GetMaxHeightJump is a height in the world, not a rise. It reads 5 here because the jump
    // starts from a floor at 0.
    EXPECT_FLOAT_EQ(hero->GetMaxHeightJump(), 5.0f);
    Run(0.1f);
    hero->MoveUp();  // refused, not queued
    EXPECT_EQ(hero->GetAddMoreMove(), 0);
    hero->MoveUp(true);
    EXPECT_EQ(hero->GetAddMoreMove(), 3);

    float apex = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return At().y >= hero->GetMaxHeightJump() - 1e-3f; }, 1.0f, &apex));
    // The 0.1 s run before the second swipe belongs to the rise too, so it is added to what
    // RunUntil measured.
    apex += 0.1f;
    EXPECT_GT(apex, 0.25f);
    EXPECT_LT(apex, 0.42f);
    float down = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return hero->GetCheckFalling(); }, 1.0f, &down));
    EXPECT_NEAR(down, 0.2f, 0.05f);  // the hang at the top
    // The landing starts the queued jump at once.
    float land = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 1.0f, &land));
    EXPECT_LT(apex + down + land, 0.9f);
    EXPECT_TRUE(hero->GetMesStartJump());
    EXPECT_EQ(hero->GetAddMoreMove(), 0);
    // The new jump has only just begun near the ground. Together with the climb to 4 below, this
    // shows a second full jump and not a continuation of the first.
    EXPECT_LT(At().y, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return At().y >= 4.0f; }, 1.0f));
}

TEST_F(RunnerTest, RollDuringAJumpEndsTheRiseAndPushesDownAtTwentyTimesTheSpeeds) {
    RunningHero();
    Modules::speedGame = 0.9f;
    hero->MoveUp();
    // The rise takes at least 0.25 s, so at 0.15 s the runner is still going up and the roll has a
    // rise to interrupt.
    Run(0.15f);
    ASSERT_TRUE(hero->GetMesStartJump());
    const float before = At().y;
    hero->MoveDown();
    EXPECT_FALSE(hero->GetMesStartJump());
    EXPECT_TRUE(hero->GetDoneJumpHero());
    EXPECT_TRUE(hero->GetIsDown());
    // 20 × 0.9 × 6 gives 108 units a second downward. The game speed is a factor, so the push gets
    // stronger as the run speeds up.
    EXPECT_NEAR(body->velocity().y, -20.0f * 0.9f * 6.0f, 1e-3f);
    // The collider shrinks to half its height of 2.4, and its centre moves to 0.6, half of the new
    // height. Without the second change the shorter collider would hang above the feet.
    EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale.y, 1.2f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform().localPosition.y, 0.6f);
    World::Get().Frame(kFrame);
    EXPECT_LT(At().y, before);
    // The roll lasts as long as its clip (1.8 at speed 3), then running resumes full height.
    float rolled = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return !hero->GetIsDown(); }, 2.0f, &rolled));
    EXPECT_NEAR(rolled, 0.6f, 0.04f);
    EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale.y, 2.4f);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::runNormal);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(RunnerTest, SneakersJumpNeedsHeadRoomAboveItsRise) {
    struct Case {
        float ceiling;  // bottom of a roof over the runner; < 0 none
        float rise;
    };
    // Room needed: 7 + 3.6 above the feet.
    const Case cases[] = {{-1.0f, 7.0f}, {11.0f, 7.0f}, {10.0f, 5.0f}, {8.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ceiling);
        SetUp();
        // Block takes the height of the top surface, so a slab one unit thick needs its top at
        // ceiling + 1 to have its underside at the ceiling.
        if (c.ceiling > 0.0f) Block("Roof", 0.0f, 20.0f, c.ceiling + 1.0f);
        RunningHero();
        Modules::usePower = true;
        hero->MoveUp();
        EXPECT_NEAR(hero->GetMaxHeightJump() - At().y, c.rise, 1e-3f);
        // The launch speed follows the rise: 6 × 3.2 = 19.2 for the high jump and 6 × 2.8 = 16.8
        // for the ordinary one.
        EXPECT_FLOAT_EQ(hero->GetSpeedJump(), 6.0f * (c.rise > 6.0f ? 3.2f : 2.8f));
        // The sneakers' clip plays either way, looped.
        EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::jumpPower);
    }
}

// ---------------------------------------------------------------- clip speeds

TEST_F(RunnerTest, ClipSpeedsFollowTheTableAndRunClipsStopAtTheCap) {
    struct Case {
        float numSpeedAni, moreSpeedAni;
        float run, side, jump, roll;
    };
    // In these rows the side clip plays at 0.75, the jump at 1.75 and the roll at 1 times
    // numSpeedAni. The run clip stops at 1.75, so 3 and 10 give the same value. moreSpeedAni
    // changes the run clip alone: 1 with 0.5 more gives 1.5.
    const Case cases[] = {
        {3.0f, 0.0f, 1.75f, 2.25f, 5.25f, 3.0f},
        {10.0f, 0.0f, 1.75f, 7.5f, 17.5f, 10.0f},
        {1.0f, 0.0f, 1.0f, 0.75f, 1.75f, 1.0f},
        {1.0f, 0.5f, 1.5f, 0.75f, 1.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numSpeedAni);
        SetUp();
        Modules::moreSpeedAni = c.moreSpeedAni;
        RunningHero();
        hero->numSpeedAni = c.numSpeedAni;
        // The run clip is already playing when numSpeedAni changes. ReStart plays it again, which
        // brings the new speed into effect.
        hero->ReStart();
        EXPECT_FLOAT_EQ(hero->aniHero->speed(), c.run);
        EXPECT_TRUE(hero->aniHero->looping());
        hero->MoveLeft();
        EXPECT_FLOAT_EQ(hero->aniHero->speed(), c.side);
        EXPECT_FALSE(hero->aniHero->looping());
        hero->ReStart();
        hero->MoveUp();
        EXPECT_FLOAT_EQ(hero->aniHero->speed(), c.jump);
        hero->MoveDown();
        EXPECT_FLOAT_EQ(hero->aniHero->speed(), c.roll);
    }
}

TEST_F(RunnerTest, MissingClipsAreSkippedAndMenuClipsReportTheirPlayTime) {
    RunningHero();
    hero->aniLeftNormal = nullptr;
    hero->MoveLeft();
    // A missing clip must not block the move. The lane change starts as usual and the previous
    // clip stays the current one.
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::runNormal);
    EXPECT_TRUE(hero->GetMesStartMove());
    // The result is the time the clip will take at the given speed: 1.2 s at speed 2, so the clip
    // itself is 2.4 s long. Without a clip it is 0, so code that waits for the result goes on at
    // once.
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 2.0f), 1.2f);
    // Menu clips are played outside the run's own bookkeeping, so the current run clip is still
    // reported as runNormal.
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::runNormal);
    EXPECT_FLOAT_EQ(hero->CallAniMenu(nullptr, 1.0f), 0.0f);
}

// ---------------------------------------------------------------- leaving the world

TEST_F(RunnerTest, FallingOutOfTheWorldEndsTheRunAndOnTheBonusRoadEndsTheRoad) {
    struct Case {
        glm::vec3 at;
        bool bonus;
        StatusGame after;
        int gameOvers;
    };
    // The pairs lie just past and just short of the limits: 50 below the track on a normal run,
    // but only 5 below on the bonus road. Sideways the run ends beyond 10 on either side.
    const Case cases[] = {
        {{0, -50.01f, 0}, false, StatusGame::over, 1},       {{0, -49.5f, 0}, false, StatusGame::play, 0},
        {{10.01f, 3.0f, 0}, false, StatusGame::over, 1},     {{-10.01f, 3.0f, 0}, false, StatusGame::over, 1},
        {{0, -5.01f, 0}, true, StatusGame::bonusEffect, 0},  {{0, -4.9f, 0}, true, StatusGame::play, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.y);
        SetUp();
        int gameOvers = 0;
        HeroHooks::handleGameOver = [&] { ++gameOvers; };
        MakeHero(c.at);
        body->isKinematic = true;  // stays where it is put
        Modules::useBonus = c.bonus;
        Modules::startViewOnline = true;
        Run(0.05f);
        EXPECT_EQ(Modules::statusGame, c.after);
        // The runner stays out of bounds while the frames go on, yet the end of the run must be
        // reported once, not again for as long as it remains there.
        EXPECT_EQ(gameOvers, c.gameOvers);
        if (c.gameOvers) {
            EXPECT_FALSE(Modules::startViewOnline);
        }
        EXPECT_EQ(hero->GetOverBonusRoad(), c.after == StatusGame::bonusEffect);
    }
}

TEST_F(RunnerTest, LeavingTheBonusRoadDropsTheRunnerBackOntoTheTrack) {
    Floor();
    // Starting at -5.5 is already below the bonus road's limit of -5, so a single frame is enough
    // to end the road.
    MakeHero({0, -5.5f, 0});
    Modules::useBonus = true;
    // It starts as false so that the true expected after the return can come only from leaving the
    // bonus road.
    Modules::allowUseHoverbike = false;
    Modules::distanceEnemy = 1;
    int shown = 0;
    HeroHooks::showEnemy = [&] { ++shown; };
    World::Get().Frame(kFrame);
    ASSERT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    hero->SetDownBonusRoad(2);  // a second end while the first runs changes nothing
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::fallNormal);
    Run(0.15f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_EQ(shown, 1);
    EXPECT_GT(At().y, 15.0f);
    EXPECT_TRUE(hero->GetCheckFalling());
    ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 3.0f));
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(hero->GetNumberLaneOld(), 0);
}

// ---------------------------------------------------------------- ground probes and the roof

TEST_F(RunnerTest, GroundNearFindsTerrainAndLastingObstaclesAndNothingOverAGap) {
    struct Case {
        const char* name;
        std::function<void()> build;
        float ground;
    };
    // neverDestroy makes the difference between the two kinds of obstacle: a lasting one counts as
    // ground at its top, while an ordinary one is looked through to the terrain below or, over a
    // gap, to 0.
    const auto obstacle = [](float top, bool neverDestroy) {
        GameObject* o = Block("Obstacle", 0.0f, 4.0f, top, 1.0f, "ZQR-Barrier");
        o->AddComponent<BarrierInformation>()->neverDestroy = neverDestroy;
    };
    const Case cases[] = {
        {"gap between the outer lanes", [] { Block("Left", -6.0f, 4.0f, 0.0f); Block("Right", 6.0f, 4.0f, 0.0f); },
         0.0f},
        {"raised terrain", [] { Block("Raised", 0.0f, 4.0f, 2.5f); }, 2.5f},
        {"obstacle over terrain", [&] { Block("Raised", 0.0f, 4.0f, 1.5f); obstacle(4.0f, false); }, 1.5f},
        {"obstacle over a gap", [&] { obstacle(4.0f, false); }, 0.0f},
        {"lasting obstacle", [&] { Block("Raised", 0.0f, 4.0f, 1.5f); obstacle(4.0f, true); }, 4.0f},
        {"terrain on another layer", [] { Block("Scenery", 0.0f, 4.0f, 3.0f, 1.0f, "Default"); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.build();
        // The runner is at x 5 while the raised blocks are centred on x 0, so the heights found
        // cannot come from a probe straight down from the runner. Being kinematic keeps it from
        // falling while the probe runs.
        MakeHero({5.0f, 8.0f, 0});
        body->isKinematic = true;
        World::Get().Frame(kFrame);
        EXPECT_FLOAT_EQ(hero->GetGroundNear(), c.ground);
        // The track's side asks for the ground through a hook that takes no runner, so the main
        // character has to be registered before it can give the same answer.
        Modules::mainCharacter = hero->gameObject();
        EXPECT_FLOAT_EQ(TrackHooks::GroundNear(), c.ground);
    }
}

TEST_F(RunnerTest, RunningOffAnEdgeFallsAndLandsBelow) {
    Block("Floor", 0.0f, 20.0f, 0.0f);
    GameObject* roof = Block("TrainRoof", 0.0f, 4.0f, 6.0f, 0.3f);
    MakeHero({0, 6.0f, 0});
    Run(0.3f);
    hero->ReStart();
    Run(0.1f);
    ASSERT_NEAR(At().y, 6.0f, 0.05f);
    roof->SetActive(false);  // the roof ends under the runner
    float fell = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return hero->GetCheckFalling(); }, 0.3f));
    EXPECT_EQ(hero->statusHero, StatusHero::fall);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::fallNormal);
    ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 1.0f, &fell));
    // The drop is about six units. Free fall at 9.81 would need about 1.1 s for it, so the fall
    // must be driven downward to land this soon.
    EXPECT_LT(fell, 0.35f);
    Run(0.1f);
    EXPECT_NEAR(At().y, 0.0f, 0.05f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::runNormal);
}

TEST_F(RunnerTest, FastFallsLandOnTopEvenOfThinRoofs) {
    // The downward push grows with the game speed; a whole step of it is deeper than a roof slab.
    for (const float speed : {0.78f, 1.5f}) {
        for (const float from : {12.0f, 26.0f}) {
            // The sum gives each pair its own label: 90, 104, 162 and 176.
            SCOPED_TRACE(speed * 100 + from);
            SetUp();
            Block("Floor", 0.0f, 20.0f, 0.0f);
            Block("TrainRoof", 0.0f, 4.0f, 6.0f, 0.3f);
            MakeHero({0, from, 0});
            Modules::speedGame = speed;
            World::Get().Frame(kFrame);
            hero->SetFallingAfterAction(true, true);
            ASSERT_TRUE(hero->GetCheckFalling());
            ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 2.0f));
            // The slab reaches from 5.7 to 6. A step that jumps past it would leave the runner
            // inside it or down on the floor at 0, so the height is checked as well as the end of
            // the fall.
            EXPECT_NEAR(At().y, 6.0f, 0.05f);
            EXPECT_EQ(hero->statusHero, StatusHero::run);
            EXPECT_EQ(hero->typeCollider, TypeCollider::bottom);
        }
    }
}

TEST_F(RunnerTest, RoofCheckForbidsTheHeadStartUnderARoofOnly) {
    struct Case {
        const char* layer;  // of a roof over the runner; null none
        bool guide;
        bool before, after;
    };
    // Where the check should act, the value starts out as the opposite of the expected one. Where
    // it should do nothing, both are equal, so a change in either direction is noticed.
    const Case cases[] = {{nullptr, false, false, true},
                          {"ZQR-Terrain", false, true, false},
                          {"ZQR-Barrier", false, true, false},
                          {"Default", false, false, false},  // scenery: the value is left alone
                          {"ZQR-Terrain", true, true, true}};   // no roof check in the tutorial
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer ? c.layer : "open sky");
        SetUp();
        if (c.layer) Block("Roof", 0.0f, 20.0f, 11.0f, 1.0f, c.layer);
        RunningHero();
        Modules::gameGuide = c.guide ? "YES" : "NO";
        // The value is set after the run has started because a check during the start could
        // already have overwritten it. Then 0.55 s leaves time for the check to run.
        Modules::allowUseHoverbike = c.before;
        Run(0.55f);
        EXPECT_EQ(Modules::allowUseHoverbike, c.after);
    }
}

TEST_F(RunnerTest, PursuerFallsBackAfterTheRunStartsNeverBeyondFar) {
    RunningHero();
    Modules::distanceEnemy = 1;
    Run(4.8f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Run(0.2f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    hero->UpdateFarEnemy();
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // A distance already above 2 is brought down to 2. The method enforces the limit and does not
    // merely stop counting when it is reached.
    Modules::distanceEnemy = 5;
    hero->UpdateFarEnemy();
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

// ---------------------------------------------------------------- tutorial and display copies

TEST_F(RunnerTest, TutorialStepsAdvanceOnEachFirstMoveAndTurnTheArrow) {
    GameObject* panel = GameObject::Create("PanelGameGuide");
    auto* label = GameObject::Create("TextGuide", panel)->AddComponent<Text>();
    GameObject* arrow = GameObject::Create("ArrowGuide", panel);
    // Only the panel is registered, so the label and the arrow have to be found among its
    // children.
    Modules::panelGameGuide = panel;
    RunningHero();
    Modules::gameGuide = "YES";

    // The step waits for a left swipe. This one still changes the lane, so the test lets it finish
    // before the next swipe, which would otherwise be refused.
    hero->MoveRight();  // out of order: no step
    EXPECT_EQ(Modules::stepGuide, 0);
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
    hero->MoveLeft();
    EXPECT_EQ(Modules::stepGuide, 1);
    EXPECT_EQ(label->text(), HeroHooks::EnglishText("playSwipeRight"));
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 180.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
    hero->MoveRight();
    EXPECT_EQ(Modules::stepGuide, 2);
    // The same angle may come back as -90 or 270. Adding 360 and taking the remainder turns both
    // into 270.
    EXPECT_NEAR(std::fmod(arrow->transform().localEulerAngles().z + 360.0f, 360.0f), 270.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f));
    // Until now the label showed the built-in English text. The prefix proves that the later texts
    // come through this hook with the key handed on unchanged.
    HeroHooks::languageText = [](std::string_view key) { return "T:" + std::string(key); };
    hero->MoveUp();
    EXPECT_EQ(Modules::stepGuide, 3);
    EXPECT_EQ(label->text(), "T:playSwipeDown");
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // The roll comes while the jump is still rising, and it counts for its step all the same. The
    // next step is about the hoverboard and has no swipe direction, so the arrow is hidden.
    hero->MoveDown();
    EXPECT_EQ(Modules::stepGuide, 4);
    EXPECT_EQ(label->text(), "T:playUseHoverboard");
    EXPECT_FALSE(arrow->activeSelf());
    hero->MoveUp(true);  // later moves leave the step alone
    EXPECT_EQ(Modules::stepGuide, 4);
}

TEST_F(RunnerTest, DisplayCopyLosesBodyAndColliderAndIgnoresTheRun) {
    Floor();
    // x 3 lies between lanes, so a restart or a move that still took effect would pull the copy
    // away from it and be noticed.
    MakeHero({3.0f, 0.0f, 0.0f});
    GameObject* shadow = GameObject::Create("Shadow", hero->gameObject());
    hero->myShadow = BlobShadow::Create(shadow, hero->gameObject());
    Run(0.1f);
    hero->SetupShowMenu(2);
    Run(0.05f);
    EXPECT_EQ(hero->gameObject()->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FALSE(hero->myCollider);
    EXPECT_FALSE(hero->myShadow);
    hero->ReStart();
    hero->MoveLeft();
    Run(0.3f);
    EXPECT_FLOAT_EQ(hero->gameObject()->transform().position().x, 3.0f);
    // Giving up the body, collider and shadow must not cost the copy its animation, since menu
    // clips still have to play on it.
    EXPECT_GT(hero->CallAniMenu(hero->aniIdleMenu, 1.0f), 0.0f);
    EXPECT_TRUE(hero->aniHero->isPlaying());
}

TEST_F(RunnerTest, MovesOutsideAPlayingRunAreIgnored) {
    RunningHero();
    for (StatusGame s : {StatusGame::menu, StatusGame::start, StatusGame::over, StatusGame::flyScene}) {
        Modules::statusGame = s;
        // The swipes ask to be queued as well. An entry kept here would start a move by itself
        // once the game was playing again, so the queue must stay at 0 too.
        hero->MoveLeft(true);
        hero->MoveUp(true);
        hero->MoveDown(true);
        EXPECT_FALSE(hero->GetMesStartMove());
        EXPECT_FALSE(hero->GetMesStartJump());
        EXPECT_FALSE(hero->GetIsDown());
        EXPECT_EQ(hero->GetAddMoreMove(), 0);
    }
}

}  // namespace
}  // namespace rl::testing
