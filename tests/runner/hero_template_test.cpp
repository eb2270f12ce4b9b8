// Hero "001" as the content builds it: bones, clips, body and the feel of its tuned moves.
#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_template.h"
#include "content/heroes/hero_tuning.h"
#include "platform/core/layers.h"
#include "platform/render/blob_shadow.h"
#include "runner_fixture.h"

namespace rl::testing {
namespace {

namespace heroes = content::heroes;

// Builds hero "001" through heroes::BuildHeroTemplate and checks it in two ways. Two tests read
// the resting template: its clips, bones, physics body and collider. The other two call
// RunningCopy, which instantiates the template, registers the copy in Modules::mainCharacter,
// restarts its run and then lets the tests steer it frame by frame. RunningCopy also fills the
// fixture's hero pointer, which At() dereferences, so it has to come before any position is read.
class HeroTemplateTest : public RunnerTest {
protected:
    // The template under an inactive holder and a running copy of it on the floor.
    HeroController* RunningCopy() {
        holder = GameObject::Create("Templates");
        // Switched off before the template is built under it, so the template is not active in the
        // hierarchy. The copy is instantiated with no parent and therefore escapes the holder.
        holder->SetActive(false);
        templ = heroes::BuildHeroTemplate("001", holder);
        Floor();
        GameObject* copy = Instantiate(templ, nullptr);
        hero = copy->GetComponent<HeroController>();
        body = copy->GetComponent<Rigidbody>();
        Modules::mainCharacter = copy;
        // Eighteen frames of 1/60 s let the copy settle on the floor before ReStart begins the
        // run.
        Run(0.3f);
        hero->ReStart();
        Run(0.2f);
        return hero;
    }
    GameObject* holder = nullptr;
    GameObject* templ = nullptr;
};

TEST_F(HeroTemplateTest, EveryClipFieldIsFilledAndAnimatesRealBones) {
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    GameObject* t = heroes::BuildHeroTemplate("001", holder);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), holder);
    auto* h = t->GetComponent<HeroController>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->idHero, "001");
    EXPECT_EQ(h->codeBody, heroes::kBodyCodeN01);

    GameObject* model = t->FindDescendant(heroes::kBoneModel);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(h->aniHero.get(), model->GetComponent<ClipPlayer>());
    for (const char* bone : {heroes::kBoneHips, heroes::kBoneSpine, heroes::kBoneChest, heroes::kBoneNeck,
                             heroes::kBoneHead, heroes::kBoneUpperArmL, heroes::kBoneForearmL, heroes::kBoneHandL,
                             heroes::kBoneUpperArmR, heroes::kBoneForearmR, heroes::kBoneHandR, heroes::kBoneThighL,
                             heroes::kBoneShinL, heroes::kBoneFootL, heroes::kBoneThighR, heroes::kBoneShinR,
                             heroes::kBoneFootR, heroes::kBonePointBack, heroes::kBonePointSkis})
        EXPECT_NE(Modules::FindChildObject(t, bone), nullptr) << bone;

    // The two menu clips are added by hand because the loop below collects only clips that have a
    // TypeAniRun kind.
    std::vector<AnimationClipPtr> clips{h->aniActionMenu, h->aniOhNoMenu};
    // Starts at 1, so the kind with value 0 is not required to have a clip.
    for (int k = 1; k < kTypeAniRunCount; ++k) {
        const auto kind = static_cast<TypeAniRun>(k);
        EXPECT_GE(h->CountClipsOfKind(kind), 1u) << TypeAniRunName(kind);
        clips.push_back(h->GetClipOfKind(kind));
    }
    for (const AnimationClipPtr& clip : clips) {
        // A missing clip ends the test here, before its length or tracks are dereferenced.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.0f) << clip->name;
        // Track paths are resolved from the model object that carries the ClipPlayer, not from the
        // template's root. A path that finds no bone there would animate nothing.
        for (const AnimationTrack& track : clip->tracks)
            EXPECT_NE(model->FindChildPath(track.path), nullptr) << clip->name << " " << track.path;
    }
    // Clips whose end the runner waits for play once; the ones that carry a state loop.
    EXPECT_TRUE(h->aniRunNormal->loop);
    EXPECT_TRUE(h->aniJumpPower.front()->loop);
    EXPECT_TRUE(h->aniDriver->loop);
    EXPECT_FALSE(h->aniDownNormal.front()->loop);
    EXPECT_FALSE(h->aniOhNoMenu->loop);
}

TEST_F(HeroTemplateTest, BodyIsLockedInDepthAndRotationAndCollidesAsTheHero) {
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    GameObject* t = heroes::BuildHeroTemplate("001", holder);
    auto* h = t->GetComponent<HeroController>();
    auto* rb = t->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(HasConstraint(rb->constraints, RigidbodyConstraints::FreezePositionZ));
    EXPECT_TRUE(HasConstraint(rb->constraints, RigidbodyConstraints::FreezeRotation));
    // Height must stay free, or the jump and the fall could not move the body.
    EXPECT_FALSE(HasConstraint(rb->constraints, RigidbodyConstraints::FreezePositionY));
    GameObject* col = h->myCollider.get();
    ASSERT_NE(col, nullptr);
    EXPECT_NE(col->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(col->layerName(), "ZQR-Hero");
    EXPECT_EQ(t->layerName(), "ZQR-Hero");
    EXPECT_FLOAT_EQ(col->transform().localScale.y, heroes::kHeroHeight);
    // Raised by half its own height, so the box reaches from the feet at y = 0 up to kHeroHeight.
    // Changing the scale without the position would sink it into the floor or lift it off.
    EXPECT_FLOAT_EQ(col->transform().localPosition.y, heroes::kHeroHeight * 0.5f);
    EXPECT_TRUE(h->pointCheckRay);
    EXPECT_TRUE(h->pointShowHero);
    ASSERT_TRUE(h->myShadow);
    EXPECT_EQ(h->myShadow->target.get(), t);
}

TEST_F(HeroTemplateTest, CopyOnTheTrackMovesWithTheTunedTimings) {
    RunningCopy();
    ASSERT_NEAR(At().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(hero->aniHero->speed(), 1.75f);

    float lane = 0.0f;
    hero->MoveLeft();
    // Read straight after MoveLeft, while the player still holds the side clip. Length divided by
    // speed gives the seconds it really plays.
    const float sideClip = hero->aniHero->length() / hero->aniHero->speed();
    ASSERT_TRUE(RunUntil([&] { return hero->GetDoneMoveLeftRight(); }, 1.0f, &lane));
    // In frames of 1/60 s this window is about 9 to 12 frames, shorter than the 0.3 s side clip,
    // so the runner reaches the lane before the clip ends.
    EXPECT_GE(lane, 0.15f);
    EXPECT_LE(lane, 0.2f);
    EXPECT_NEAR(sideClip, 0.3f, 0.01f);
    // Lets the rest of the side clip play out, after which the run clip must be back.
    Run(0.3f);
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::runNormal);

    float air = 0.0f;
    hero->MoveUp();
    // A jump is followed in two waits: first until the falling phase begins, then until it ends on
    // landing.
    ASSERT_TRUE(RunUntil([&] { return hero->GetCheckFalling(); }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 1.0f, &air));
    EXPECT_EQ(hero->GetMesAniRunNow(), TypeAniRun::runNormal);
    Run(0.05f);

    float roll = 0.0f;
    hero->MoveDown();
    ASSERT_TRUE(RunUntil([&] { return !hero->GetIsDown(); }, 2.0f, &roll));
    EXPECT_NEAR(roll, 0.6f, 0.04f);
    // The roll has to give the collider back its full height, or the runner would stay low after
    // it.
    EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale.y, heroes::kHeroHeight);
    // One lane is 5 units wide, so the single MoveLeft leaves x at -5, and neither the jump nor
    // the roll may shift it.
    EXPECT_NEAR(At().x, -5.0f, 1e-4f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroTemplateTest, JumpClearsABarrierButNotATrainAndTheSneakersReachTheRoof) {
    RunningCopy();
    float top = 0.0f;
    hero->MoveUp();
    // The condition runs after every frame and also records the height, so when falling begins top
    // holds the highest point of the jump.
    ASSERT_TRUE(RunUntil([&] { top = std::max(top, At().y); return hero->GetCheckFalling(); }, 1.0f));
    EXPECT_GT(top, 1.8f);   // a jump barrier
    EXPECT_LT(top, 6.0f);   // a train roof
    ASSERT_TRUE(RunUntil([&] { return !hero->GetCheckFalling(); }, 1.0f));
    Run(0.1f);
    // Turns on the sneakers' stronger jump directly, without a pickup. The height record is
    // cleared afterwards so the first jump cannot satisfy the second check.
    Modules::usePower = true;
    top = 0.0f;
    hero->MoveUp();
    ASSERT_TRUE(RunUntil([&] { top = std::max(top, At().y); return hero->GetCheckFalling(); }, 2.0f));
    EXPECT_GT(top, 6.0f);
}

}  // namespace
}  // namespace rl::testing
