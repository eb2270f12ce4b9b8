// Clip playback on bones (time, length, playing, wrap, speed, fades, events) and the animator's
// state machine (triggers, transitions, state names, normalized time, scaled time).
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/world.h"

namespace rl {
namespace {

struct Hero : Behaviour<Hero> {
    int starts = 0;
    void StartMainGame() { ++starts; }
};

class AnimClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::SetTimeScale(1.0f);
        hero = GameObject::Create("Hero");
        arm = GameObject::Create("Arm", GameObject::Create("Body", hero));
        player = hero->AddComponent<ClipPlayer>();
        auto swing = std::make_shared<AnimationClip>("Swing");
        swing->Position("Body/Arm", {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}}, Interpolation::Linear);
        swing->Event(0.5f, "StartMainGame");
        clip = swing;
        OperationRegistry::Register<Hero>("StartMainGame", &Hero::StartMainGame);
        counter = hero->AddComponent<Hero>();
    }
    void TearDown() override { World::Reset(); }
    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) World::Get().Frame(0.05);
    }
    float armX() const { return arm->transform().localPosition.x; }

    GameObject* hero = nullptr;
    GameObject* arm = nullptr;
    ClipPlayer* player = nullptr;
    Hero* counter = nullptr;
    AnimationClipPtr clip;
};

TEST_F(AnimClipTest, PlaysOnceOrLoopingWithTimeLengthAndEvents) {
    World::Get().Frame(0.05);  // Start
    player->Play(clip, 1.0f, ClipPlayer::WrapMode::Once);
    EXPECT_FLOAT_EQ(player->length(), 1.0f);
    Run(0.5f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5f, 1e-4f);
    EXPECT_NEAR(armX(), 5.0f, 1e-3f);
    EXPECT_EQ(counter->starts, 1);
    Run(0.7f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->time(), 1.0f);
    EXPECT_FLOAT_EQ(armX(), 10.0f);
    EXPECT_EQ(counter->starts, 1);

    player->Play(clip, 2.0f, ClipPlayer::WrapMode::Loop);
    Run(1.3f);  // 2.6 s of clip: into the third lap
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.6f, 1e-3f);
    EXPECT_EQ(counter->starts, 1 + 3);  // the event fires once a lap

    // Paused clock: a scaled-time player stands still.
    Time::SetTimeScale(0.0f);
    const float t = player->time();
    Run(0.5f);
    EXPECT_FLOAT_EQ(player->time(), t);
}

TEST_F(AnimClipTest, CrossfadeBlendsFromTheCurrentPoseAndSmoothKeysEaseAtTheEnds) {
    World::Get().Frame(0.05);
    auto hold = std::make_shared<AnimationClip>("Hold");
    hold->Position("Arm", {{0.0f, {-10, 0, 0}}, {1.0f, {-10, 0, 0}}});  // a bare bone name is found below
    player->Play(clip);
    player->SetTime(1.0f);
    EXPECT_FLOAT_EQ(armX(), 10.0f);
    player->Play(hold, 1.0f, ClipPlayer::WrapMode::Once, 0.5f);
    EXPECT_FLOAT_EQ(armX(), 10.0f);
    Run(0.25f);
    EXPECT_NEAR(armX(), 0.0f, 1e-3f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(armX(), -10.0f);

    auto smooth = std::make_shared<AnimationClip>("Smooth");
    smooth->Position("Body/Arm", {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}}, Interpolation::Smooth);
    player->Play(smooth);
    player->SetTime(0.1f);
    EXPECT_LT(armX(), 1.0f);  // eases in
    player->SetTime(0.5f);
    EXPECT_NEAR(armX(), 5.0f, 1e-3f);

    // A copy plays on its own bones.
    GameObject* copy = Instantiate(hero);
    copy->GetComponent<ClipPlayer>()->Play(clip);
    copy->GetComponent<ClipPlayer>()->SetTime(1.0f);
    EXPECT_FLOAT_EQ(copy->FindChildPath("Body/Arm")->transform().localPosition.x, 10.0f);
    EXPECT_NEAR(armX(), 5.0f, 1e-3f);
}

TEST_F(AnimClipTest, AnimatorFollowsTriggersAlongItsTransitions) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& menu = c->AddState("Menu");
    menu.clip = clip;
    menu.loop = true;
    AnimatorState& play = c->AddState("Play");
    play.length = 1.0f;
    play.Event(0.5f, "StartMainGame");
    play.next = "Run";
    c->AddState("Run").length = 2.0f;
    c->AddTransition("Menu", "TriPlay", "Play");
    c->AddAnyStateTransition("TriReset", "Menu", 0.0f, false);
    auto* anim = hero->AddComponent<Animator>();
    anim->SetController(c);
    World::Get().Frame(0.05);
    EXPECT_TRUE(anim->IsName("Menu"));

    // A clip event in the menu clip fires too (Swing calls StartMainGame at 0.5 s of each lap).
    Run(0.5f);
    EXPECT_EQ(counter->starts, 1);

    anim->SetTrigger("TriPlay");
    EXPECT_TRUE(anim->IsName("Play"));
    EXPECT_FALSE(anim->GetTrigger("TriPlay"));  // used up
    Run(0.5f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
    EXPECT_EQ(counter->starts, 2);
    Run(0.55f);
    EXPECT_TRUE(anim->IsName("Run"));

    // No transition from Run on TriPlay: the trigger waits until one can use it.
    anim->SetTrigger("TriPlay");
    EXPECT_TRUE(anim->IsName("Run"));
    EXPECT_TRUE(anim->GetTrigger("TriPlay"));
    anim->SetTrigger("TriReset");
    EXPECT_TRUE(anim->IsName("Menu"));
    World::Get().Frame(0.05);
    EXPECT_TRUE(anim->IsName("Play"));
    anim->ResetTrigger("TriPlay");

    // Any-state transitions that may not return to their own state stay put.
    anim->Play("Menu");
    anim->SetTrigger("TriReset");
    EXPECT_TRUE(anim->GetTrigger("TriReset"));
    EXPECT_NEAR(anim->stateTime(), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace rl
