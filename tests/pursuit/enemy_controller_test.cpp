/*
 * Drives a live copy of the officer template behind a runner that the tests mostly move by hand.
 * Physics steps feed the runner's place and state into the officer's delay buffer, and what comes
 * out sets his target point and clip. Modules::distanceEnemy is the shared switch for his depth: 2
 * is far and hidden, 1 is near, 0 is caught. The hero and the enemy must both exist before
 * StartRun, which sets play before it calls ReStart. Tests about the buffer count physics steps
 * with Step(), while tests about sounds, movement and hiding run whole frames.
 */
#include <gtest/gtest.h>

#include "content/pursuer/pursuer_tuning.h"
#include "pursuit_fixture.h"

namespace rl::testing {
namespace pt = content::pursuer;

// ---------------------------------------------------------------- the delay buffer

TEST_F(PursuitTest, RepeatsTheRunnersMovesNineStepsLater) {
    // This runner is a display copy that stays where PutHero places it, so a change in the
    // officer's target can come only from the buffer.
    MakeHero();
    MakeEnemy();
    PutHero({0.0f, 0.0f, 0.0f});
    StartRun();
    EXPECT_EQ(EnemyPos(), glm::vec3(pt::kPointX, 0.0f, pt::kPointZNear));
    // Twelve steps are more than the ten-step delay, so the buffer is full of the resting place
    // before the runner moves.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_FLOAT_EQ(enemy->pointNewEnemy.x, pt::kPointX);

    // A lane change to the left and a jump, both at once.
    PutHero({-5.0f, 3.0f, 0.0f});
    hero->statusHero = StatusHero::jump;
    Step();  // the step that records the runner's new place
    // Position and state leave the buffer together: for eight steps after the recording one,
    // neither the target point nor the clip state may change.
    for (int i = 1; i <= 8; ++i) {
        Step();
        ASSERT_FLOAT_EQ(enemy->pointNewEnemy.x, pt::kPointX) << "moved after " << i << " steps";
        ASSERT_FLOAT_EQ(enemy->pointNewEnemy.y, 0.0f);
        ASSERT_EQ(enemy->mesRunAniNow, StatusHero::run);
    }
    Step();  // the ninth step after it
    // The same sideways offset from the runner as at the restart; the depth stays his own.
    EXPECT_FLOAT_EQ(enemy->pointNewEnemy.x, -5.0f + pt::kPointX);
    EXPECT_FLOAT_EQ(enemy->pointNewEnemy.y, 3.0f);
    // Depth is not copied from the buffer. It belongs to the near and far movement, so a jump or
    // lane change must leave z alone.
    EXPECT_FLOAT_EQ(enemy->pointNewEnemy.z, pt::kPointZNear);
    EXPECT_EQ(enemy->mesRunAniNow, StatusHero::jump);
    // pointNewEnemy is the target and jumps at once, while the officer's transform eases toward
    // it. That is why x and y get a tolerance here and z does not.
    RunFor(0.4f);
    EXPECT_NEAR(EnemyPos().x, -5.0f + pt::kPointX, 0.05f);
    EXPECT_NEAR(EnemyPos().y, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZNear);
}

TEST_F(PursuitTest, JumpAndFallClipsFollowTheBufferedState) {
    MakeHero();
    MakeEnemy();
    StartRun();
    RunFor(0.3f);
    EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniRun.get());
    struct Case {
        StatusHero state;
        AnimationClipPtr EnemyController::*clip;
    } cases[] = {{StatusHero::jump, &EnemyController::aniJump}, {StatusHero::fall, &EnemyController::aniFall}};
    for (const Case& c : cases) {
        hero->statusHero = c.state;
        // Ten steps are one to record the new state and nine for it to come out of the buffer.
        // With nine the old clip would still be playing.
        for (int i = 0; i < 10; ++i) Step();
        EXPECT_EQ(enemy->aniEnemy->clip(), (enemy->*c.clip).get()) << StatusHeroName(c.state);
        EXPECT_FALSE(enemy->aniEnemy->looping());
        hero->statusHero = StatusHero::run;
        for (int i = 0; i < 10; ++i) Step();
        EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniRun.get());
        EXPECT_TRUE(enemy->aniEnemy->looping());
    }
}

TEST_F(PursuitTest, BufferStandsStillWhilePausedOrStopped) {
    MakeHero();
    MakeEnemy();
    StartRun();
    for (int i = 0; i < 3; ++i) Step();
    // Three entries keep the buffer well short of full, so one wrongly recorded step would show in
    // its size.
    ASSERT_EQ(enemy->stepHero.size(), 3u);
    Modules::statusGame = StatusGame::pause;
    // RunFor counts frames and ends even if no physics step runs. Step() would wait here until one
    // did.
    RunFor(0.2f);
    EXPECT_EQ(enemy->stepHero.size(), 3u);
    Modules::statusGame = StatusGame::play;
    // The game is back in play, so this time the zero time scale alone has to hold the buffer
    // still.
    Time::SetTimeScale(0.0f);
    RunFor(0.2f);
    EXPECT_EQ(enemy->stepHero.size(), 3u);
    Time::SetTimeScale(1.0f);
    Step();
    EXPECT_EQ(enemy->stepHero.size(), 4u);
}

// ---------------------------------------------------------------- near and far

TEST_F(PursuitTest, DropsBackFiveSecondsAfterTheStartAndHidesOnArrival) {
    // The runner has to be live here, because the timer that sends the officer back is started by
    // the runner's own ReStart and needs his per-frame logic.
    MakeHero(true);
    MakeEnemy();
    Modules::statusGame = StatusGame::play;
    hero->ReStart();  // schedules "UpdateFarEnemy" after timeFarEnemy seconds
    enemy->ReStart();
    EXPECT_TRUE(enemy->MeshShown());
    // The two runs bracket the timer: 0.1 s before timeFarEnemy he is still near, and about 0.1 s
    // after it distanceEnemy has become 2.
    RunFor(static_cast<float>(Modules::timeFarEnemy) - 0.1f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(enemy->audioEnemy->clip, nullptr);
    RunFor(0.2f);
    ASSERT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(enemy->audioEnemy->clip, Modules::audioPoFar);
    EXPECT_TRUE(enemy->mesMoveNearFar);
    EXPECT_TRUE(enemy->MeshShown()) << "still visible while he drops back";
    // Travel time is the depth gap divided by his speed, which scales with speedGame. About 0.1 s
    // of it has already passed, so running travel - 0.4 leaves him roughly 0.3 s short, and the
    // next 0.4 s takes him past the arrival.
    const float travel = (pt::kPointZNear - pt::kPointZFar) / (pt::kSpeedMoveNearFar * Modules::speedGame);
    RunFor(travel - 0.4f);
    EXPECT_TRUE(enemy->MeshShown());
    EXPECT_GT(EnemyPos().z, pt::kPointZFar);
    RunFor(0.4f);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZFar);
    EXPECT_FALSE(enemy->MeshShown());
}

TEST_F(PursuitTest, StumbleBringsHimNearWithTheNearSound) {
    MakeHero();
    MakeEnemy();
    // With the distance set to 2 before the restart, ReStart puts him straight at the far depth,
    // hidden, with no drive back.
    Modules::distanceEnemy = 2;
    StartRun();
    EXPECT_FALSE(enemy->MeshShown());
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZFar);
    Frame();
    // Clearing the clip after a settled frame means that the near sound found below was set by the
    // change from 2 to 1.
    enemy->audioEnemy->clip = nullptr;

    Modules::distanceEnemy = 1;
    Frame();
    EXPECT_EQ(enemy->audioEnemy->clip, Modules::audioPoNear);
    EXPECT_TRUE(enemy->MeshShown()) << "shown as soon as he starts closing in";
    // The value 1 goes with closing in, where z grows from kPointZFar to the larger kPointZNear.
    EXPECT_EQ(enemy->sightCheckMove, 1);
    RunFor(3.0f);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZNear);
    EXPECT_TRUE(enemy->MeshShown());
}

TEST_F(PursuitTest, CaughtStartsNoMoveAndSoundsCanBeSwitchedOff) {
    MakeHero();
    MakeEnemy();
    StartRun();
    // Only the sound is switched off; the move back must still start.
    enemy->playAudio = false;
    Modules::distanceEnemy = 2;
    RunFor(0.3f);
    EXPECT_TRUE(enemy->mesMoveNearFar);
    EXPECT_EQ(enemy->audioEnemy->clip, nullptr);

    // The catch: the runner puts him at the near depth, keeping his x, and he stays there.
    RunFor(3.0f);
    Modules::distanceEnemy = 0;
    // A depth that is not the near one makes the jump to kPointZNear visible, and x = 1 shows that
    // the sideways place is kept.
    enemy->transform().SetPosition({1.0f, 0.0f, -20.0f});
    enemy->pointNewEnemy = {1.0f, 0.0f, -20.0f};
    enemy->SetNearFarPoint(false);
    EXPECT_EQ(EnemyPos(), glm::vec3(1.0f, 0.0f, pt::kPointZNear));
    EXPECT_TRUE(enemy->MeshShown());
    RunFor(0.5f);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    // The old distance stays 2, so the change to 0 was not taken as a step of the near and far
    // movement.
    EXPECT_EQ(enemy->oldDistanceEnemy, 2);
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZNear);
}

// ---------------------------------------------------------------- hiding

TEST_F(PursuitTest, BonusRoadKeepsHimHidden) {
    MakeHero();
    MakeEnemy();
    StartRun();
    // Without a child, the loop at the end would pass without looking at anything.
    ASSERT_GE(enemy->gameObject()->childCount(), 1u);
    enemy->HideMesh();
    Modules::useBonus = true;
    // ShowMesh has to do nothing while useBonus is set, whoever calls it.
    enemy->ShowMesh();
    EXPECT_FALSE(enemy->MeshShown());
    Modules::distanceEnemy = 2;
    // One second at distance 2 starts him back, which gives the return to 1 a real way to travel.
    RunFor(1.0f);
    Modules::distanceEnemy = 1;
    RunFor(0.1f);
    EXPECT_TRUE(enemy->mesMoveNearFar);
    EXPECT_FALSE(enemy->MeshShown()) << "closing in on the bonus road stays unseen";
    RunFor(2.0f);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZNear);
    EXPECT_FALSE(enemy->MeshShown());
    // The road ends with him near: the runner's hook shows him through the page's instance, here
    // called directly.
    Modules::useBonus = false;
    enemy->ShowMesh();
    GameObject* self = enemy->gameObject();
    // Each child is looked at in turn, so a partly shown officer would fail.
    for (size_t i = 0; i < self->childCount(); ++i) EXPECT_TRUE(self->child(i)->activeSelf());
}

// ---------------------------------------------------------------- the catch

TEST_F(PursuitTest, CatchClipByHowTheRunnerWentDown) {
    struct Case {
        StatusHero state;
        AnimationClipPtr EnemyController::*clip;
    } cases[] = {{StatusHero::fallC, &EnemyController::aniAttack},
                 {StatusHero::fallA, &EnemyController::aniStan},
                 {StatusHero::fallB, &EnemyController::aniStan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(StatusHeroName(c.state));
        // The fixture is rebuilt by hand for each case, since overGame and the game state left by
        // one catch would spoil the next. MakeHero and MakeEnemy then replace the old pointers.
        TearDown();
        SetUp();
        MakeHero();
        MakeEnemy();
        StartRun();
        RunFor(0.3f);
        // Game over alone is not enough: the catch also waits for the runner to reach one of the
        // fall states.
        Modules::statusGame = StatusGame::over;
        RunFor(0.1f);
        EXPECT_FALSE(enemy->overGame) << "the runner is not down yet";
        EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniRun.get());
        hero->statusHero = c.state;
        Frame();
        EXPECT_TRUE(enemy->overGame);
        EXPECT_EQ(enemy->aniEnemy->clip(), (enemy->*c.clip).get());
        EXPECT_FALSE(enemy->aniEnemy->looping());
        // Once only, and it is not replaced by the run clip when it ends.
        enemy->aniEnemy->SetTime(0.5f);
        // In the fallC case this state would call for aniStan, so the attack clip staying on shows
        // that the choice is made once.
        hero->statusHero = StatusHero::fallA;
        RunFor(3.0f);
        EXPECT_EQ(enemy->aniEnemy->clip(), (enemy->*c.clip).get());
        EXPECT_FALSE(enemy->aniEnemy->isPlaying());
    }
}

TEST_F(PursuitTest, AfterTheCrashHeLinesUpWithTheRunnersLane) {
    MakeHero();
    MakeEnemy();
    StartRun();
    RunFor(0.3f);
    EXPECT_NEAR(EnemyPos().x, pt::kPointX, 1e-4f);
    Modules::statusGame = StatusGame::over;
    // The lane spot replaces the delayed, offset follow once the runner is down, so x leaves
    // kPointX although the runner never moved.
    hero->statusHero = StatusHero::fallC;
    RunFor(0.5f);
    // The runner's lane spot (oldPointBefore: the middle lane), not the offset he ran at.
    EXPECT_NEAR(EnemyPos().x, hero->GetOldPoint().x, 0.01f);
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZNear);
}

TEST_F(PursuitTest, RestartAfterTheCatchRunsAgain) {
    MakeHero();
    MakeEnemy();
    StartRun();
    Modules::statusGame = StatusGame::over;
    hero->statusHero = StatusHero::fallC;
    RunFor(0.2f);
    ASSERT_TRUE(enemy->overGame);
    // The revival: play again, the pursuer far behind.
    Modules::statusGame = StatusGame::play;
    // ReStart reads the distance to pick his depth and whether he is shown, so it is set first.
    Modules::distanceEnemy = 2;
    hero->statusHero = StatusHero::run;
    enemy->ReStart();
    EXPECT_FALSE(enemy->overGame);
    // An emptied buffer keeps moves from before the crash from being replayed in the new run.
    EXPECT_TRUE(enemy->stepHero.empty());
    EXPECT_FLOAT_EQ(EnemyPos().z, pt::kPointZFar);
    EXPECT_FALSE(enemy->MeshShown());
    EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniRun.get());
}

}  // namespace rl::testing
