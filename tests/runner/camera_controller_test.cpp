// The play camera: waiting for the animator, the damped follow, the roof compensation, fixed views.
#include <memory>

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "runner_fixture.h"

namespace rl::testing {
namespace {

// Adds a camera to the runner fixture. A test makes the runner, sets Modules::mainCharacter, calls
// MakeCamera, and then fires "TriPlay". The camera starts to follow only after the animator has
// run through its play state, which is why the tests wait on GetMesStartFollow.
class CameraTest : public RunnerTest {
protected:
    // A camera with the menu → play → "CameraMenuRun" animator, following the runner from behind.
    CameraController* MakeCamera() {
        GameObject* rig = GameObject::Create("ParentCam");
        GameObject* go = GameObject::Create("MainCamera", rig);
        // The rig stays at the origin, so this local place is also the world place that the tests
        // compare with.
        go->transform().localPosition = kMenuPoint;
        auto controller = std::make_shared<AnimatorController>();
        AnimatorState& menu = controller->AddState("CameraMenu");
        menu.loop = true;
        menu.length = 1.0f;
        AnimatorState& play = controller->AddState("CameraPlay");
        // The play state lasts 0.5 s and leads by itself to "CameraMenuRun", so waiting up to 1 s
        // for the follow leaves room to spare.
        play.length = 0.5f;
        play.next = "CameraMenuRun";
        controller->AddState("CameraMenuRun").length = 0.0f;
        // Both triggers work from whatever state is current, so no test has to bring the animator
        // to a certain state first.
        controller->AddAnyStateTransition("TriPlay", "CameraPlay");
        controller->AddAnyStateTransition("TriReset", "CameraMenu");
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
        camera = go->AddComponent<CameraController>();
        // The offset and angle are set before the first frame runs, so they are in place when the
        // camera starts.
        camera->originPoint = kOffset;
        camera->originAngle = kAngle;
        return camera;
    }

    static constexpr glm::vec3 kMenuPoint{6.0f, 3.0f, 8.0f};
    static constexpr glm::vec3 kOffset{0.0f, 9.0f, -12.0f};
    static constexpr glm::vec3 kAngle{18.0f, 0.0f, 0.0f};
    CameraController* camera = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CameraTest, FollowWaitsForTheAnimatorThenSettlesBehindTheRunner) {
    RunningHero();
    Modules::mainCharacter = hero->gameObject();
    MakeCamera();
    Run(1.0f);
    // The runner changes lane while the camera is still in the menu. A follow that began too early
    // would pull the camera off kMenuPoint.
    hero->MoveRight();
    Run(0.5f);
    EXPECT_FALSE(camera->GetMesStartFollow());
    EXPECT_EQ(camera->transform().position(), kMenuPoint);

    animator->SetTrigger("TriPlay");
    ASSERT_TRUE(RunUntil([&] { return camera->GetMesStartFollow(); }, 1.0f));
    // The animator must be off during the follow, or it and the follow would both write the
    // camera's place.
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(camera->objectFollow.get(), hero->gameObject());
    EXPECT_EQ(camera->deltaPoint, kOffset);
    EXPECT_EQ(camera->GetOriginDeltaPoint(), kOffset);
    // The follow is damped, so it gets two seconds to close in, and the result is compared with a
    // tolerance.
    Run(2.0f);
    const glm::vec3 want = hero->gameObject()->transform().position() + kOffset;
    EXPECT_NEAR(camera->transform().position().x, want.x, 1e-2f);
    EXPECT_NEAR(camera->transform().position().y, want.y, 1e-2f);
    EXPECT_NEAR(camera->transform().position().z, want.z, 1e-2f);
    EXPECT_NEAR(camera->AngleNow().x, kAngle.x, 1e-2f);

    // A new menu visit hands the camera back to the animator and waits again.
    camera->CallStart();
    // CallStart undoes the handover: following stops, the animator is on again, and the local
    // place is the play offset rather than the menu point. Without a new "TriPlay" the wait goes
    // on, as the half second below shows.
    EXPECT_FALSE(camera->GetMesStartFollow());
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(camera->transform().localPosition, kOffset);
    Run(0.5f);
    EXPECT_FALSE(camera->GetMesStartFollow());
}

TEST_F(CameraTest, SmoothingIsCriticallyDampedAndNeverOvershoots) {
    // The velocity v is passed back in on each call and carries the motion from frame to frame.
    // Resetting it between calls would start the easing afresh every time.
    float v = 0.0f, x = 0.0f;
    float t = 0.0f;
    while (t < 0.25f) {
        x = CameraController::SmoothDamp(x, 10.0f, v, 0.25f, kFrame);
        t += kFrame;
    }
    // About 60 % of the way after one smoothing time, and monotone all the way in.
    EXPECT_GT(x, 5.0f);
    EXPECT_LT(x, 7.0f);
    float last = x;
    // Each value has to lie between the last one and the target 10, so a single step back or past
    // the target fails.
    for (int i = 0; i < 300; ++i) {
        x = CameraController::SmoothDamp(x, 10.0f, v, 0.25f, kFrame);
        EXPECT_GE(x, last);
        EXPECT_LE(x, 10.0f);
        last = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST_F(CameraTest, UnderARoofTheCameraRisesLessThanTheRunner) {
    struct Case {
        float runnerY;
        bool roof;  // head start forbidden
        float offsetY;
    };
    // Offset 9 from the runner; ground -1, divisor 2.5, up to 15 above the ground.
    const Case cases[] = {{4.0f, true, 9.0f - 5.0f / 2.5f},
                          {4.0f, false, 9.0f},
                          {-1.0f, true, 9.0f},
                          {-25.0f, true, 9.0f - (-25.0f + 20.7f) / 2.5f},
                          {14.5f, true, 9.0f},
                          {13.5f, true, 9.0f - 14.5f / 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runnerY);
        // Each case needs a fresh world, because the camera and runner of the last one would still
        // be there.
        SetUp();
        MakeHero({0, c.runnerY, 0});
        // A kinematic body is not pulled down by gravity, so the runner keeps the height given by
        // the case.
        body->isKinematic = true;
        Modules::mainCharacter = hero->gameObject();
        MakeCamera();
        // A very short follow time lets the camera settle within the half second below, so that
        // only the offset is measured and not the lag.
        camera->timeFollow = 0.01f;
        // Here the roof is nothing more than this flag: hoverbike use forbidden means that the
        // compensation applies.
        Modules::allowUseHoverbike = !c.roof;
        Run(0.2f);
        animator->SetTrigger("TriPlay");
        ASSERT_TRUE(RunUntil([&] { return camera->GetMesStartFollow(); }, 1.0f));
        Run(0.5f);
        EXPECT_NEAR(camera->transform().position().y - c.runnerY, c.offsetY, 1e-2f);
    }
}

TEST_F(CameraTest, FixedViewHoldsWhileTheRunnerMovesThenFollowsAgain) {
    RunningHero();
    Modules::mainCharacter = hero->gameObject();
    MakeCamera();
    animator->SetTrigger("TriPlay");
    ASSERT_TRUE(RunUntil([&] { return camera->GetMesStartFollow(); }, 1.0f));
    const glm::vec3 view{0.0f, 19.5f, -5.5f};
    // The last two numbers are the hold in seconds and the follow time to use. The camera still
    // stands at the view after 1.4 s and follows again by 1.6 s, either side of the 1.5 s hold.
    camera->SetPointAngle(view, {25, 0, 0}, 1.5f, 1.0f);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
    hero->MoveLeft();
    Run(1.4f);
    EXPECT_EQ(camera->transform().position(), view);
    EXPECT_NEAR(camera->AngleNow().x, 25.0f, 1e-4f);
    Run(0.2f);
    EXPECT_TRUE(camera->GetAllowFollow());
    EXPECT_NE(camera->transform().position(), view);
}

TEST_F(CameraTest, RunnerSetsTheFollowTimesAndResetsThem) {
    RunningHero();
    Modules::mainCharacter = hero->gameObject();
    MakeCamera();
    // This has to be set before the first frame: the value found at the start becomes the resting
    // time that later resets return to.
    camera->timeFollow = 0.2f;
    Run(0.1f);  // started: the resting value is taken
    hero->MoveUp();
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
    // Waiting for falling to begin and then to end covers the whole jump. Waiting only for its end
    // would succeed at once, while the runner is still rising.
    ASSERT_TRUE(RunUntil([&] { return hero->GetCheckFalling(); }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 1.0f));
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.2f);
    // A value that is neither the jump's 1.0 nor the resting 0.2 shows that the next move really
    // writes the time.
    camera->timeFollow = 0.7f;
    hero->MoveLeft();
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.2f);
    camera->timeFollow = 0.7f;
    hero->ReStart();
    // The resting value itself must survive: ReStart resets to 0.2 and does not adopt the 0.7 in
    // use.
    EXPECT_FLOAT_EQ(camera->GetOriginTimeFollow(), 0.2f);
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.2f);
}

TEST_F(CameraTest, ARunnerDroppingFastStaysInThePicture) {
    MakeHero({0, 20.0f, 0});
    // The fall is made by hand below, so physics must not move the runner as well.
    body->isKinematic = true;
    Modules::mainCharacter = hero->gameObject();
    // With hoverbike use allowed there is no roof compensation, and the wanted height is simply
    // the runner's plus 9.
    Modules::allowUseHoverbike = true;
    MakeCamera();
    animator->SetTrigger("TriPlay");
    ASSERT_TRUE(RunUntil([&] { return camera->GetMesStartFollow(); }, 1.0f));
    Run(2.0f);  // settled above the runner high up
    // The end of a flight: 20 units down in half a second.
    float most = 0.0f;
    for (int i = 0; i < 60; ++i) {
        glm::vec3 p = hero->gameObject()->transform().position();
        // At 40 units a second the 20 units take half a second. The floor at 0 then holds the
        // runner still for the rest of the 60 frames, while the camera catches up.
        p.y = std::max(0.0f, p.y - 40.0f * kFrame);
        hero->gameObject()->transform().SetPosition(p);
        Run(kFrame);
        // The lag is how far the camera is above its wanted height. The largest value over the
        // whole fall is kept, since the last frame alone would miss the peak.
        most = std::max(most, camera->transform().position().y - (p.y + kOffset.y));
    }
    EXPECT_GT(most, 1.0f);  // it still trails a little
    // However fast the runner falls here, the camera may be at most 4 units behind; the small
    // extra allows for float rounding.
    EXPECT_LE(most, 4.0f + 1e-3f);
}

}  // namespace
}  // namespace rl::testing
