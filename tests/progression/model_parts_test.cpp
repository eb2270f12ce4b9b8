// The small components on hero and hoverboard models: the board on the back, the carried board's
// look, the copied part and the wall sparks.
#include <gtest/gtest.h>

#include "core/modules.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "progression/add_change_mesh.h"
#include "progression/change_mesh_hoverboard.h"
#include "progression/check_use_skis.h"
#include "progression/play_sparks_skis.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

class ModelPartsTest : public testing::CoreTest {
protected:
    // Moves the world on by one 0.02 s frame, so that per-frame component code gets to see what
    // the test has just changed.
    static void Step() { World::Get().Frame(0.02); }
};

TEST_F(ModelPartsTest, TheBackBoardShowsOnlyWithBoardsOwnedAndNoneRiddenOrBesideIt) {
    GameObject* hero = GameObject::Create("Hero");
    GameObject* bone = GameObject::Create("PointSkis", hero);
    GameObject* backBone = GameObject::Create("PointBack", hero);
    GameObject* back = GameObject::Create("BackSkis", backBone);
    auto* check = hero->AddComponent<CheckUseSkis>();
    check->boneControllSkis = bone;
    check->meshShowSkis = back;
    struct Case {
        int totalSkis;
        bool riding, jetpack;
        bool shown;
    };
    // One owned board is enough to show it, as the case with 1 proves. With 3 owned, either a
    // ridden board or a jetpack hides it again, so the count alone does not decide.
    for (const Case c : {Case{0, false, false, false}, Case{3, false, false, true}, Case{3, true, false, false},
                         Case{0, true, false, false}, Case{1, false, false, true}, Case{3, false, true, false}}) {
        Modules::totalSkis = c.totalSkis;
        // Riding is staged only by a child under the bone given as boneControllSkis, and the
        // jetpack by a sibling of the board under PointBack. No flag is set, so the component has
        // to work from the object tree.
        GameObject* ridden = c.riding ? GameObject::Create("Skis", bone) : nullptr;
        GameObject* rocket = c.jetpack ? GameObject::Create("Rocket", backBone) : nullptr;
        Step();
        EXPECT_EQ(back->activeSelf(), c.shown) << c.totalSkis << " riding " << c.riding << " jetpack " << c.jetpack;
        for (GameObject* g : {ridden, rocket})
            if (g) Destroy(g);
        // The hero serves all the cases, so the ridden board and the rocket are destroyed and a
        // frame passes before the next one. A leftover of either would keep the board hidden in a
        // case that expects it shown.
        Step();
    }
}

TEST_F(ModelPartsTest, TheCarriedBoardTakesTheLookOfTheBoardInUseEachTimeItShows) {
    // Both meshes are empty; the test compares pointers only, so two distinct objects are all it
    // needs.
    const MeshPtr plain = MeshBuilder().Build("Plain"), fire = MeshBuilder().Build("Fire");
    const auto matPlain = std::make_shared<Material>("Plain"), matFire = std::make_shared<Material>("Fire");
    GameObject* board = MeshRenderer::CreateObject("BackSkis", nullptr, plain, matPlain);
    GameObject* look = GameObject::Create("Look", board);
    // Switched off before the component is added, so that the SetActive(true) calls below are what
    // trigger the change. No frame runs in this test: the look must be in place as soon as the
    // object is shown.
    look->SetActive(false);
    auto* change = look->AddComponent<ChangeMeshHoverboard>();
    change->listHoverboard.emplace_back("002", fire, matFire);
    change->listHoverboard.emplace_back("002", plain, matPlain);  // only the first match counts

    Modules::codeSkisUse = "009";  // no record: the look stays
    look->SetActive(true);
    EXPECT_EQ(board->GetComponent<MeshFilter>()->mesh, plain);
    look->SetActive(false);
    Modules::codeSkisUse = "002";
    look->SetActive(true);
    // The board still had the plain mesh, which is also the second "002" record. Getting fire
    // therefore shows both that a change took place and that the first record won.
    EXPECT_EQ(board->GetComponent<MeshFilter>()->mesh, fire);
    EXPECT_EQ(board->GetComponent<MeshRenderer>()->sharedMaterial(), matFire);
}

TEST_F(ModelPartsTest, ACopiedPartAppearsOnceAndSparksRestartOnTheirSide) {
    GameObject* part = GameObject::Create("Part");
    GameObject* model = GameObject::Create("Model");
    model->AddComponent<AddChangeMesh>()->objectCheck = part;
    Step();
    // The second frame would add another copy if the component copied its part on each update.
    Step();
    ASSERT_EQ(model->childCount(), 1u);
    EXPECT_EQ(model->child(0)->name, "Part");

    GameObject* board = GameObject::Create("Board");
    auto* left = GameObject::Create("SparksLeft", board)->AddComponent<ParticleSystem>();
    auto* right = GameObject::Create("SparksRight", board)->AddComponent<ParticleSystem>();
    // Stopped by hand, so that the check for a silent right side does not depend on how a new
    // particle system starts out.
    right->Stop(true, true);
    auto* sparks = board->AddComponent<PlaySparksSkis>();
    sparks->parLeft = left;
    sparks->parRight = right;
    left->Play();
    // Moves the left system to 0.3 s, so that a true restart can be told from a Play that merely
    // carries on: only the restart brings the time back to 0.
    left->Simulate(0.3f);
    sparks->PlayParticle(true);
    EXPECT_TRUE(left->isPlaying());
    EXPECT_FLOAT_EQ(left->time(), 0.0f);
    EXPECT_FALSE(right->isPlaying());
    sparks->PlayParticle(false);
    EXPECT_TRUE(right->isPlaying());
}

}  // namespace
}  // namespace rl
