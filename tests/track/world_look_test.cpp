// The world's look: the wandering bend, the balloon-flight fog, the signal lights, the spinning
// props, the particle tilt, the runner's shadow and the text gradient's offset.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modules.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/curved_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/ui/gradient.h"
#include "track/change_height_fog.h"
#include "track/change_light_fence.h"
#include "track/curved_controller.h"
#include "track/rotate_particle_speed.h"
#include "track/rotate_z_models.h"
#include "track/shadow_fixed.h"

namespace rl {
namespace {

constexpr double kStep = 0.02;  // one frame = one physics step

// Bend and render settings are global, so they are reset before each test and again after it, to
// leave nothing behind for other tests.
class WorldLook : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Modules::Reset();
        CurvedWorld::Reset();
        RenderSettings::Reset();
    }
    void TearDown() override {
        CurvedWorld::Reset();
        RenderSettings::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(kStep);
    }
};

// Each value has its own range, so bounds swapped between two values would show up. The speed
// ranges cross zero, which lets a value drift either way.
CurvedController* MakeBend() {
    auto* c = GameObject::Create("Environment")->AddComponent<CurvedController>();
    c->minXBend = -0.5f, c->maxXBend = 0.5f;
    c->minYBend = -1.0f, c->maxYBend = -0.2f;
    c->minXBias = 2.0f, c->maxXBias = 6.0f;
    c->minYBias = 10.0f, c->maxYBias = 12.0f;
    c->speedXBend = c->speedYBend = {-0.02f, 0.02f};
    c->speedXBias = c->speedYBias = {-0.2f, 0.2f};
    return c;
}

TEST_F(WorldLook, CurvedWorldSettingOffNeverBends) {
    Modules::curvedWorld = 0;
    Modules::statusGame = StatusGame::play;
    CurvedController* c = MakeBend();
    Frames(300);
    // The controller switches itself off. Zero lies outside three of the four ranges, so values
    // still at 0 show that it did not pull them inside.
    EXPECT_FALSE(c->enabled());
    EXPECT_EQ(CurvedWorld::xBend, 0.0f);
    EXPECT_EQ(CurvedWorld::yBend, 0.0f);
    EXPECT_EQ(CurvedWorld::xBias, 0.0f);
    EXPECT_EQ(CurvedWorld::yBias, 0.0f);
}

TEST_F(WorldLook, BendValuesWanderWithinTheirBoundsAndBounceOffBoth) {
    Modules::statusGame = StatusGame::play;
    // Starts each value in the middle of its range. The bounds are checked from the first frame
    // on, and the reset value 0 would already break three of them.
    CurvedWorld::xBend = 0.0f, CurvedWorld::yBend = -0.6f, CurvedWorld::xBias = 4.0f, CurvedWorld::yBias = 11.0f;
    MakeBend();
    struct Case {
        const char* name;
        const float* value;
        float lo, hi;
    };
    const Case cases[] = {{"xBend", &CurvedWorld::xBend, -0.5f, 0.5f},
                          {"yBend", &CurvedWorld::yBend, -1.0f, -0.2f},
                          {"xBias", &CurvedWorld::xBias, 2.0f, 6.0f},
                          {"yBias", &CurvedWorld::yBias, 10.0f, 12.0f}};
    float seenLo[4], seenHi[4], first[4];
    for (int i = 0; i < 4; ++i) seenLo[i] = seenHi[i] = first[i] = *cases[i].value;
    int atBothEnds[4] = {0, 0, 0, 0};  // times a value went from one bound to the other
    int lastEnd[4] = {0, 0, 0, 0};
    for (int step = 0; step < 6000; ++step) {
        Frames(1);
        for (int i = 0; i < 4; ++i) {
            const float v = *cases[i].value;
            ASSERT_GE(v, cases[i].lo) << cases[i].name << " at step " << step;
            ASSERT_LE(v, cases[i].hi) << cases[i].name << " at step " << step;
            seenLo[i] = std::min(seenLo[i], v);
            seenHi[i] = std::max(seenHi[i], v);
            // Exact comparison is intended: a value that reaches a bound has to sit on it, not
            // merely near it.
            const int end = v == cases[i].lo ? -1 : (v == cases[i].hi ? 1 : 0);
            if (end != 0 && end != lastEnd[i]) {
                // The first bound reached only sets lastEnd. For example, ends of -1, 0, 1, 1, -1
                // count two crossings: the 0 and the repeated 1 are skipped.
                if (lastEnd[i] != 0) ++atBothEnds[i];
                lastEnd[i] = end;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seenLo[i], cases[i].lo);
        EXPECT_EQ(seenHi[i], cases[i].hi);
        EXPECT_GE(atBothEnds[i], 2);  // it comes back from a bound rather than sticking there
    }

    // Outside play nothing moves.
    Modules::statusGame = StatusGame::pause;
    // The value may have any size here, so the check is that it stays the same over the paused
    // frames.
    const float held = CurvedWorld::xBend;
    Frames(100);
    EXPECT_EQ(CurvedWorld::xBend, held);
}

TEST_F(WorldLook, FogClosesInOnABalloonFlightAndResetValueRestoresIt) {
    GameObject* runner = GameObject::Create("Runner");
    Modules::mainCharacter = runner;
    GameObject* page = GameObject::Create("MainCamera");
    auto* fog = page->AddComponent<ChangeHeightFog>();
    fog->matBGFakeCity = Material::Create("FakeCity", Material::Shader::Unlit);
    fog->matBGFakeCity->blend = Material::Blend::Alpha;
    fog->colorOrigin = {0.9f, 0.8f, 0.7f, 1.0f};
    Frames(1);

    // On the ground during play the fog keeps its distances.
    Modules::statusGame = StatusGame::play;
    // A height of 60 would close the fog completely in flight, so the unchanged distance shows
    // that the game state decides and not the height alone.
    runner->transform().SetPosition({0.0f, 60.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(RenderSettings::fogStartDistance, 70.0f);

    Modules::statusGame = StatusGame::flyScene;
    runner->transform().SetPosition({0.0f, 25.0f, 0.0f});
    Frames(1);
    // A height of 25 is half of the 50 at which the fog is closed, so 70, 130 and alpha 1 are
    // halved to 35, 65 and 0.5. The end distance does not follow a straight line from 130 to 30,
    // which would give 80 here.
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 35.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 65.0f);
    EXPECT_FLOAT_EQ(fog->matBGFakeCity->color().a, 0.5f);

    // 80 has to give the same result as 50: past the full height the start does not go below 0,
    // the alpha does not turn negative and the end stays at 30.
    for (float top : {50.0f, 80.0f}) {
        runner->transform().SetPosition({0.0f, top, 0.0f});
        Frames(1);
        EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 0.0f) << top;
        EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 30.0f) << top;
        EXPECT_FLOAT_EQ(fog->matBGFakeCity->color().a, 0.0f) << top;
    }

    // Back in the menu: the page resets whatever is on its object.
    Modules::statusGame = StatusGame::menu;
    EXPECT_EQ(OperationRegistry::Invoke(page, "ResetValue"), 1);
    EXPECT_EQ(RenderSettings::fogStartDistance, 70.0f);
    EXPECT_EQ(RenderSettings::fogEndDistance, 130.0f);
    // colorOrigin has alpha 1, so this also proves that the alpha faded to 0 in flight has come
    // back.
    EXPECT_EQ(fog->matBGFakeCity->color(), fog->colorOrigin);
}

TEST_F(WorldLook, FenceLightCyclesThroughItsMaterials) {
    const MaterialPtr red = Material::Create("Red"), green = Material::Create("Green"), yellow = Material::Create("Yellow");
    struct Case {
        bool withYellow;
        std::vector<const Material*> after;  // the light after each change
    };
    // Each list covers two full rounds, so the step from the last material back to the first is
    // tested as well.
    const Case cases[] = {
        {false, {green.get(), red.get(), green.get(), red.get()}},
        {true, {green.get(), yellow.get(), red.get(), green.get(), yellow.get(), red.get()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withYellow ? "with yellow" : "without yellow");
        // The renderer starts out green on purpose. Finding red after one frame shows that the
        // component applied its own starting material.
        GameObject* go = MeshRenderer::CreateObject("SignalLight", nullptr, nullptr, green);
        auto* light = go->AddComponent<ChangeLightFence>();
        light->lightRed = red;
        light->lightGreen = green;
        // Leaving lightYellow unset is what selects the round of two colours.
        if (c.withYellow) light->lightYellow = yellow;
        // Equal bounds turn the random pause into exactly one second. The light is still red after
        // 46 frames (0.92 s) and has changed after 53 (1.06 s).
        light->timeChange = {1.0f, 1.0f};
        auto* r = go->GetComponent<MeshRenderer>();
        Frames(1);
        EXPECT_TRUE(light->lightRedNow);
        EXPECT_EQ(r->sharedMaterial(), red);
        // The first change comes on its own after the drawn pause, and only then.
        Frames(45);
        EXPECT_EQ(r->sharedMaterial(), red);
        Frames(7);
        EXPECT_EQ(r->sharedMaterial().get(), c.after[0]);
        EXPECT_FALSE(light->lightRedNow);
        for (size_t i = 1; i < c.after.size(); ++i) {
            // The later changes are called directly. No frames run in between, so the timer cannot
            // add a change of its own.
            light->UpdateNewLight();
            EXPECT_EQ(r->sharedMaterial().get(), c.after[i]) << "change " << i;
            // Yellow counts as not red, just like green.
            EXPECT_EQ(light->lightRedNow, c.after[i] == red.get());
        }
    }
}

TEST_F(WorldLook, ParticleAngleFollowsTheScreenShape) {
    auto* p = GameObject::Create("ParSpeedFly")->AddComponent<RotateParticleSpeed>();
    struct Case {
        int w, h;
        float angle;
    };
    // Upright screens give -135 and wide ones -110, whatever the exact ratio. A size of 0 by 0 has
    // to give the upright angle.
    for (const Case& c : {Case{480, 800, -135.0f}, Case{1080, 1920, -135.0f}, Case{800, 600, -110.0f},
                          Case{2400, 700, -110.0f}, Case{0, 0, -135.0f}})
        EXPECT_NEAR(p->AngleFor(c.w, c.h), c.angle, 1e-3f) << c.w << "x" << c.h;
    Screen::SetSize(480, 800);
    Frames(1);
    const glm::vec3 e = p->transform().localEulerAngles();
    // The same rotation can read as -135 or as 225 degrees. Adding 360 and taking the remainder
    // turns both into 225.
    EXPECT_NEAR(glm::mod(e.y + 360.0f, 360.0f), 225.0f, 1e-2f);  // -135
}

TEST_F(WorldLook, SpinningModelStopsBackAtItsOriginAngle) {
    GameObject* model = GameObject::Create("Model");
    auto* spin = model->AddComponent<RotateZModels>();
    // The model itself starts with no turn about y, so the 30 found at the end can only come from
    // this angle.
    spin->originAngle = {0.0f, 30.0f, 0.0f};
    Frames(10);
    EXPECT_NEAR(model->transform().localEulerAngles().z, 0.0f, 1e-3f);  // not started
    OperationRegistry::Invoke(model, "StartRotate");
    Frames(10);  // 0.2 s at 100 degrees a second
    EXPECT_NEAR(model->transform().localEulerAngles().z, 20.0f, 1e-2f);
    OperationRegistry::Invoke(model, "StopRotate");
    // A spin that was still running would add another 20 degrees in these frames, so z at 0 shows
    // both the return and the stop.
    Frames(10);
    EXPECT_FALSE(spin->startStatus);
    EXPECT_NEAR(model->transform().localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(model->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(WorldLook, ShadowSitsJustAboveTheGroundAndHidesWithoutOne) {
    GameObject* containMain = GameObject::Create("ContainMainGame");
    GameObject* containBest = GameObject::Create("ContainHighScore");
    containBest->SetActive(false);
    Modules::containMainGame = containMain;
    Modules::containHighScore = containBest;
    Modules::statusGame = StatusGame::play;

    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayerName("ZQR-Terrain");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});  // top at y = 0.25
    ground->AddComponent<BoxCollider>()->size = {10.0f, 1.5f, 10.0f};

    GameObject* runner = GameObject::Create("Runner", containMain);
    runner->transform().SetPosition({1.0f, 3.0f, 0.0f});
    GameObject* point = GameObject::Create("PointCheckRay", runner);
    // As a child of the runner the ray point moves with it, here to a height of 4, well above the
    // ground.
    point->transform().localPosition = {0.0f, 1.0f, 0.0f};
    GameObject* templ = GameObject::Create("FakeShadow", runner);
    templ->SetActive(false);
    auto* shadow = runner->AddComponent<ShadowFixed>();
    shadow->fakeShadow = templ;
    shadow->pointRaycast = point;
    shadow->colliderAllow = Layers::Mask({"ZQR-Terrain"});

    Frames(2);
    GameObject* made = shadow->shadowInstance();
    ASSERT_NE(made, nullptr);
    // The shadow hangs from the page and not from the runner, so its position has to be set to
    // follow him, as the x of 1 below confirms.
    EXPECT_EQ(made->parent(), containMain);
    EXPECT_TRUE(made->activeSelf());
    // The box is 1.5 high around -0.5, so its top is at -0.5 + 0.75 = 0.25. The shadow lies 0.1
    // above that.
    EXPECT_NEAR(made->transform().position().y, 0.35f, 1e-4f);
    EXPECT_NEAR(made->transform().position().x, 1.0f, 1e-4f);

    // The runner is still above the ground, so only the game state can hide the shadow here.
    Modules::statusGame = StatusGame::bonusEffect;
    Frames(1);
    EXPECT_FALSE(made->activeSelf());
    Modules::statusGame = StatusGame::play;
    Frames(1);
    EXPECT_TRUE(made->activeSelf());

    // Off the ground (and a layer the shadow may not use) nothing is hit.
    runner->transform().SetPosition({20.0f, 3.0f, 0.0f});
    // The ground is 10 wide and ends at x = 5, so nothing lies below the runner at x = 20.
    Frames(1);
    EXPECT_FALSE(made->activeSelf());
    ground->SetLayerName("Default");
    runner->transform().SetPosition({1.0f, 3.0f, 0.0f});
    // The runner is back above the box, which leaves the layer mask as the only reason for a miss.
    Frames(2);
    EXPECT_FALSE(made->activeSelf());
    ground->SetLayerName("ZQR-Terrain");
    Frames(2);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(shadow->shadowInstance(), made);  // shown again, not made anew

    // It goes with its runner, though it lives under the page.
    Destroy(runner);
    Frames(2);
    // The runner was a child of this page too, so a count of zero means that both he and his
    // shadow are gone.
    EXPECT_EQ(containMain->childCount(), 0u);
}

TEST_F(WorldLook, GradientOffsetShiftsTheBlend) {
    GameObject* label = GameObject::Create("Label");
    auto* g = label->AddComponent<Gradient>();
    g->SetColors({1, 1, 1, 1}, {0, 0, 0, 1});  // top white, bottom black
    UiMesh mesh;
    // The vertices run from bottom to top and are white, so the colour afterwards is the
    // gradient's own.
    for (float y : {0.0f, 50.0f, 100.0f}) mesh.vertices.push_back({{0.0f, y}, {0.0f, 0.0f}, {1, 1, 1, 1}});
    // ModifyMesh changes the mesh in place, so the run without an offset gets a copy and the
    // second run starts from white again.
    UiMesh plain = mesh;
    g->ModifyMesh(plain);
    EXPECT_FLOAT_EQ(plain.vertices[1].color.r, 0.5f);
    // The offset is taken from each vertex's relative height: 0, 0.5 and 1 become -0.5, 0 and 0.5,
    // and the first is held at 0. The top vertex therefore gets the colour the middle one had
    // before.
    g->offset = 0.5f;
    g->ModifyMesh(mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[0].color.r, 0.0f);  // held at the low end, not below it
    EXPECT_FLOAT_EQ(mesh.vertices[1].color.r, 0.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].color.r, 0.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].color.a, 1.0f);
}

}  // namespace
}  // namespace rl
