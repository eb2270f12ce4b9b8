/*
 * Checks the officer and police car templates as built, before and after they are copied into the
 * world. The first test reads the officer's fields on the shelf without running a frame; the other
 * two run copies, calling the officer's operations by name and watching the car's lamps frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/pursuer/enemy_template.h"
#include "content/pursuer/pursuer_bones.h"
#include "content/pursuer/pursuer_tuning.h"
#include "platform/animation/operation_registry.h"
#include "pursuit_fixture.h"

namespace rl::testing {
namespace pt = content::pursuer;

// Guards the links between separately written parts: component references, tuning values, and clip
// tracks that name bones by path.
TEST_F(PursuitTest, OfficerTemplateIsWiredAndEveryClipTrackFindsItsBone) {
    GameObject* shelf = GameObject::Create("Templates");
    shelf->SetActive(false);
    GameObject* root = pt::BuildEnemyTemplate(shelf);
    auto* e = root->GetComponent<EnemyController>();
    ASSERT_NE(e, nullptr);
    GameObject* model = root->FindDescendant(pt::kBoneModel);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(e->aniEnemy.get(), model->GetComponent<ClipPlayer>());
    EXPECT_EQ(e->audioEnemy.get(), root->GetComponent<AudioSource>());
    EXPECT_FLOAT_EQ(e->pointZNear, pt::kPointZNear);
    EXPECT_FLOAT_EQ(e->pointZFar, pt::kPointZFar);
    // Both depths are negative with far the smaller: he runs behind a runner at z = 0, and
    // dropping back means a falling z.
    EXPECT_GT(e->pointZNear, e->pointZFar);
    EXPECT_LT(e->pointZNear, 0.0f);
    // Ten entries give the nine-step lag seen in the pursuit tests, as the step that records a
    // move is the first of the ten.
    EXPECT_EQ(e->timeDelayFollow, 10);
    for (const AnimationClipPtr& clip : {e->aniRun, e->aniJump, e->aniFall, e->aniStan, e->aniAttack, e->aniIdleStart}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.0f) << clip->name;
        // Track paths start at the model object, not at the template's root, so a bone renamed or
        // moved under another parent fails here with the clip and path.
        for (const AnimationTrack& t : clip->tracks)
            EXPECT_NE(model->FindChildPath(t.path), nullptr) << clip->name << ": " << t.path;
    }
    EXPECT_TRUE(e->aniRun->loop);
    EXPECT_TRUE(e->aniIdleStart->loop);
    // The catch clip has to end and hold, unlike the run and idle clips.
    EXPECT_FALSE(e->aniAttack->loop);
}

TEST_F(PursuitTest, PageOperationsDriveTheMenuAndStartClips) {
    MakeHero();
    MakeEnemy();
    GameObject* self = enemy->gameObject();
    EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniIdleStart.get()) << "idles in the menu from the start";
    // Operations are found by their text name, so renaming a method must leave these strings
    // working.
    EXPECT_EQ(OperationRegistry::Invoke(self, "CallAniRun"), 1);
    EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniRun.get());
    EXPECT_EQ(OperationRegistry::Invoke(self, "CallAniStartIdle"), 1);
    EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniIdleStart.get());
    Modules::statusGame = StatusGame::play;
    // Moving him to the menu spot first shows that ReStart itself puts him at the near point.
    self->transform().SetPosition(pt::kMenuStart);
    EXPECT_EQ(OperationRegistry::Invoke(self, "ReStart"), 1);
    EXPECT_EQ(enemy->transform().position(), glm::vec3(pt::kPointX, 0.0f, pt::kPointZNear));
    EXPECT_EQ(enemy->aniEnemy->clip(), enemy->aniRun.get());
    // The returned time is the clip's length divided by the speed, so at speed 2 a 3 s clip would
    // report 1.5 s. A null clip is allowed and gives 0.
    const float length = enemy->CallAniMenu(enemy->aniIdleStart, 2.0f);
    EXPECT_FLOAT_EQ(length, enemy->aniIdleStart->length() / 2.0f);
    EXPECT_FLOAT_EQ(enemy->CallAniMenu(nullptr, 1.0f), 0.0f);
}

TEST_F(PursuitTest, PoliceCarLightBarFlashesRedAndBlue) {
    GameObject* shelf = GameObject::Create("Templates");
    shelf->SetActive(false);
    // The copy gets no parent, which takes it out from under the inactive shelf so that it can
    // run.
    GameObject* car = Instantiate(pt::BuildPoliceCarTemplate(shelf), nullptr);
    car->SetActive(true);
    GameObject* red = car->FindChildPath(std::string(pt::kCarLightBar) + "/" + pt::kCarLampRed);
    GameObject* blue = car->FindChildPath(std::string(pt::kCarLightBar) + "/" + pt::kCarLampBlue);
    ASSERT_TRUE(red && blue);
    ASSERT_NE(car->FindDescendant(pt::kCarBody), nullptr);
    bool sawRed = false, sawBlue = false;
    // Two flash times are long enough for both lamps to have had a turn.
    for (float t = 0.0f; t < pt::kLightBarFlash * 2.0f; t += 1.0f / 60.0f) {
        Frame();
        // Unequal states rule out both lamps lit and both lamps dark, in every frame of the loop.
        EXPECT_NE(red->activeSelf(), blue->activeSelf()) << "one lamp at a time";
        sawRed |= red->activeSelf();
        sawBlue |= blue->activeSelf();
    }
    EXPECT_TRUE(sawRed && sawBlue);
}

}  // namespace rl::testing
