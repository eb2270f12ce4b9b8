// What the renderer collects without a GPU: materials shared or owned, batching, culling by
// layer and view, blended order, and particle systems simulated in headless runs.
#include <gtest/gtest.h>

#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_queue.h"
#include "platform/render/render_settings.h"

namespace rl {
namespace {

// Steps a small world by hand and checks which draws the render queue gathers from it, with no
// window opened. A test places objects, calls Frame so the world updates them, then builds the
// queue for the camera at a chosen aspect ratio. The queue answers with batches that point into
// one shared list of instances. The world, the bend, the render settings and the screen size are
// global, so they are set again before each test. Particle counts and the blob shadow are read
// straight from their components.
class RenderScene : public ::testing::Test {
protected:
    // The world is reset before the camera is made, since a later reset would take the camera with
    // it. TearDown resets the world alone, so a bend left by one test lasts until the next SetUp
    // clears it.
    void SetUp() override {
        World::Reset();
        CurvedWorld::Reset();
        RenderSettings::Reset();
        Screen::SetSize(540, 960);
        camObj = GameObject::Create("MainCamera");
        camObj->tag = "MainCamera";
        // The camera looks along +z from z = -10, so a box at z = 5 is 15 units ahead and one at z
        // = -30 is behind it.
        camObj->transform().localPosition = {0.0f, 5.0f, -10.0f};
        cam = camObj->AddComponent<Camera>();
    }
    void TearDown() override { World::Reset(); }

    // Without a mesh argument every box gets the same unitBox pointer, which lets boxes of one
    // material fall into one batch. Pass another mesh to force a separate batch.
    GameObject* Box(const MaterialPtr& m, glm::vec3 at, const MeshPtr& mesh = nullptr) {
        GameObject* go = MeshRenderer::CreateObject("Box", nullptr, mesh ? mesh : unitBox, m);
        go->transform().localPosition = at;
        return go;
    }
    // A fixed step of 1/60 s makes times countable: 30 calls are half a second.
    void Frame() { World::Get().Frame(1.0 / 60.0); }

    GameObject* camObj = nullptr;
    Camera* cam = nullptr;
    MeshPtr unitBox = MeshBuilder::Box();
    RenderQueue queue;
};

// material() clones on first use and then keeps returning that clone, while sharedMaterial() hands
// back whatever is in use without cloning.
TEST_F(RenderScene, MaterialIsSharedUntilTheObjectAsksForItsOwn) {
    auto red = Material::Create("Red", Material::Shader::Lit, {1, 0, 0, 1});
    GameObject* a = Box(red, {0, 0, 0});
    GameObject* b = Box(red, {2, 0, 0});
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();

    Material* own = ra->material();
    ASSERT_NE(own, red.get());
    EXPECT_EQ(ra->material(), own);  // cloned once
    own->SetColor({0, 1, 0, 1});
    EXPECT_EQ(red->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(rb->sharedMaterial(), red);
    red->SetFloat("_Emission", 0.5f);  // shared edits reach every sharer
    EXPECT_FLOAT_EQ(rb->sharedMaterial()->GetFloat("_Emission"), 0.5f);

    // A copy shares the owned material until it asks for its own.
    GameObject* c = Instantiate(a);
    auto* rc = c->GetComponent<MeshRenderer>();
    // This must be read before rc->material(), which swaps the shared pointer for a clone.
    EXPECT_EQ(rc->sharedMaterial().get(), own);
    EXPECT_NE(rc->material(), own);
    // The clone is made from a's green material, not from the red one that a started with.
    EXPECT_EQ(rc->material()->color(), glm::vec4(0, 1, 0, 1));

    // Assigning a shared material ends the ownership, so the next material() clones again instead
    // of handing out red itself.
    ra->SetSharedMaterial(red);
    EXPECT_NE(ra->material(), red.get());
}

TEST_F(RenderScene, MaterialPropertiesByName) {
    Material m("M");
    EXPECT_EQ(m.color(), glm::vec4(1.0f));
    // The second argument is the fallback for a property that was never set.
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation", 7.0f), 7.0f);
    m.SetFloat("_Rotation", 45.0f);
    m.SetColor("_TopColor", {0.1f, 0.2f, 0.3f, 1});
    auto tex = std::make_shared<Texture>(2, 2, Texture::Format::RGBA8);
    m.SetMainTexture(tex);
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 45.0f);
    EXPECT_EQ(m.GetColor("_TopColor"), glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(m.mainTexture(), tex);
    EXPECT_TRUE(m.HasProperty("_TopColor"));
    EXPECT_FALSE(m.GetTexture("_Other"));
    // A float and a colour of the same name are separate properties.
    m.SetColor("_Rotation", {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 45.0f);
}

TEST_F(RenderScene, IdenticalObjectsCollapseIntoOneInstancedBatch) {
    auto grey = Material::Create("Grey", Material::Shader::Lit, {0.5f, 0.5f, 0.5f, 1});
    auto gold = Material::Create("Gold", Material::Shader::Lit, {1, 0.8f, 0.2f, 1});
    // i / 10 is an integer division, so the boxes form 30 rows of 10: i = 299 lands at x = 4, z =
    // 34.
    for (int i = 0; i < 300; ++i) Box(grey, {(i % 10) - 5.0f, 0, 5.0f + i / 10});
    for (int i = 0; i < 20; ++i) Box(gold, {(i % 10) - 5.0f, 2, 5.0f + i / 10});
    Frame();
    queue.Build(*cam, 9.0f / 16.0f);
    ASSERT_EQ(queue.batches().size(), 2u);
    int total = 0;
    for (const DrawBatch& b : queue.batches()) {
        EXPECT_EQ(b.mesh, unitBox.get());
        // The count is chosen by material because the order of the two opaque batches is left
        // open.
        EXPECT_EQ(b.instanceCount, b.material == grey.get() ? 300u : 20u);
        total += static_cast<int>(b.instanceCount);
    }
    EXPECT_EQ(total, 320);
    EXPECT_EQ(queue.meshInstances().size(), 320u);
}

TEST_F(RenderScene, HiddenDisabledAndOffLayerObjectsAreLeftOut) {
    auto m = Material::Create("M");
    Box(m, {0, 0, 10});
    Box(m, {0, 0, 10})->SetActive(false);
    Box(m, {0, 0, 10})->GetComponent<MeshRenderer>()->SetEnabled(false);
    Box(m, {0, 0, 10})->SetLayerName("ZQR-Night");
    Box(m, {0, 0, -30});                        // behind the camera
    Box(m, {400, 0, 10});                       // far off to the side
    auto* noMesh = Box(m, {0, 0, 10})->GetComponent<MeshFilter>();
    // This clears the pointer in one object's filter only; the fixture and the other boxes still
    // hold the mesh.
    noMesh->mesh.reset();
    // The mask has one bit per layer, so the inverted bit shows every layer but this one.
    cam->cullingMask = ~(1u << Layers::NameToLayer("ZQR-Night"));
    Frame();
    queue.Build(*cam, 1.0f);
    ASSERT_EQ(queue.batches().size(), 1u);
    EXPECT_EQ(queue.batches()[0].instanceCount, 1u);
    // Only the box behind the camera and the one far to the side count as culled. The inactive,
    // disabled, masked and meshless ones are dropped without being counted.
    EXPECT_EQ(queue.culledCount(), 2);

    cam->cullingMask = 1u << Layers::NameToLayer("ZQR-Night");
    // No new frame is needed, since only the mask changed. The single batch also shows that Build
    // replaces its earlier result.
    queue.Build(*cam, 1.0f);
    ASSERT_EQ(queue.batches().size(), 1u);
    EXPECT_EQ(queue.batches()[0].instanceCount, 1u);
}

TEST_F(RenderScene, BendKeepsFarObjectsThatItBendsIntoView) {
    auto m = Material::Create("M");
    camObj->transform().localPosition = {0, 1, 0};
    // Off to the left of the view far ahead; a sideways bend pulls it back in front.
    Box(m, {-90.0f, 0, 150.0f});
    Frame();
    // SetUp left the bend at zero, so this build tests the plain view.
    queue.Build(*cam, 1.0f);
    EXPECT_TRUE(queue.batches().empty());
    CurvedWorld::xBend = 5.0f;
    queue.Build(*cam, 1.0f);
    EXPECT_EQ(queue.batches().size(), 1u);
    // A point straight ahead of the camera, so any sideways shift on the screen comes from the
    // bend alone.
    const glm::vec3 straight = camObj->transform().position() + glm::vec3(0, 0, 150.0f);
    CurvedWorld::enabled = false;
    const glm::vec3 p0 = cam->WorldToScreenPoint(straight);
    CurvedWorld::enabled = true;
    const glm::vec3 p1 = cam->WorldToScreenPoint(straight);
    EXPECT_GT(p1.x, p0.x + 10.0f);  // positive bends toward +x, the right of the screen
    // The bend moves the point sideways but leaves its depth at the straight 150 units.
    EXPECT_NEAR(p1.z, 150.0f, 1e-3f);
}

TEST_F(RenderScene, BlendedObjectsDrawAfterOpaqueOnesFarthestFirst) {
    auto glass = Material::Create("Glass", Material::Shader::Lit, {1, 1, 1, 0.5f});
    auto solid = Material::Create("Solid");
    ASSERT_TRUE(glass->transparent());
    // Near and far share mesh and material but cannot share a batch, because the sphere at z = 20
    // has to be drawn between them. With the solid sphere that makes four batches.
    GameObject* near = Box(glass, {0, 0, 5});
    GameObject* far = Box(glass, {0, 0, 40});
    Box(solid, {0, 0, 20}, MeshBuilder::Sphere());
    GameObject* mid = Box(glass, {0, 0, 20}, MeshBuilder::Sphere());
    Frame();
    queue.Build(*cam, 1.0f);
    ASSERT_EQ(queue.batches().size(), 4u);
    EXPECT_EQ(queue.batches()[0].material, solid.get());
    // Column 3 of an instance matrix is its translation, and firstInstance is where the batch
    // starts in the shared list.
    auto posOf = [&](const DrawBatch& b) { return glm::vec3(queue.meshInstances()[b.firstInstance][3]); };
    EXPECT_EQ(posOf(queue.batches()[1]), far->transform().position());
    EXPECT_EQ(posOf(queue.batches()[2]), mid->transform().position());
    EXPECT_EQ(posOf(queue.batches()[3]), near->transform().position());
}

TEST_F(RenderScene, ParticleSystemBurstsAndEndsWithoutAGpu) {
    ParticleSystem* ps = nullptr;
    {
        World::BuildScope scope;  // settings land before the system wakes up, as in a scene builder
        ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 1.0f;
        ps->rateOverTime = 0.0f;
        // Each entry is a time in seconds and a particle count. With the steady rate at zero, only
        // these bursts add particles.
        ps->bursts = {{0.0f, 12}, {0.5f, 5}};
        ps->startLifetime = {0.3f, 0.3f};
    }
    Frame();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frame();
    EXPECT_EQ(ps->particleCount(), 12);
    for (int i = 0; i < 30; ++i) Frame();  // 0.5 s
    // After 31 frames, about 0.52 s, the first 12 have outlived their 0.3 s and only the second
    // burst remains.
    EXPECT_EQ(ps->particleCount(), 5);
    // The cycle ends at 1 s; the system keeps playing until its last particle is gone.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(ps->isPlaying() || ps->particleCount() == 0);
    // This brings the total to 81 frames, 1.35 s, past both the 1 s cycle and the second burst's
    // end near 0.8 s.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    queue.Build(*cam, 1.0f);
    EXPECT_TRUE(queue.batches().empty());
}

TEST_F(RenderScene, ParticlesFollowScaledTimeStopAndClear) {
    GameObject* fx = GameObject::Create("Fx");
    fx->transform().localPosition = {0, 0, 10};
    auto* ps = fx->AddComponent<ParticleSystem>();
    // At 60 a second each frame adds about one particle, and the 10 s lifetime keeps them all
    // alive, so 60 frames give about 60.
    ps->rateOverTime = 60.0f;
    ps->startLifetime = {10.0f, 10.0f};
    GameObject* child = GameObject::Create("Child", fx);
    auto* inner = child->AddComponent<ParticleSystem>();
    Frame();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    EXPECT_TRUE(inner->isPlaying());
    for (int i = 0; i < 59; ++i) Frame();
    EXPECT_NEAR(ps->particleCount(), 60, 1);

    // Frames still run with a time scale of zero, but the system sees no time pass and emits
    // nothing.
    World::Get().time.timeScale = 0.0;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    World::Get().time.timeScale = 1.0;

    // Both systems share the default material and sit together: one instanced draw.
    queue.Build(*cam, 1.0f);
    ASSERT_EQ(queue.batches().size(), 1u);
    // A null mesh marks a batch of particles.
    EXPECT_EQ(queue.batches()[0].mesh, nullptr);
    EXPECT_EQ(queue.batches()[0].instanceCount, static_cast<uint32_t>(ps->particleCount() + inner->particleCount()));

    ps->Stop();  // with children
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
    const int left = ps->particleCount();
    Frame();
    EXPECT_EQ(ps->particleCount(), left);  // no new ones, the old ones live on
    fx->SetActive(false);
    // Deactivating removes the live particles, unlike Stop, which lets them finish.
    EXPECT_EQ(ps->particleCount(), 0);
    fx->SetActive(true);
    // Reactivating plays the system again, although it had been stopped before it was hidden.
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(RenderScene, ParticleCountStaysWithinItsLimit) {
    GameObject* fx = GameObject::Create("Fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->maxParticles = 50;
    ps->rateOverTime = 1000.0f;
    ps->startLifetime = {5.0f, 5.0f};
    // Half a second at this rate asks for about 500 particles. None of them dies within 5 s to
    // make room, so the limit alone decides the count.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(ps->particleCount(), 50);
    // A direct Emit obeys the same limit as the steady rate.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(RenderScene, BlobShadowStaysOnTheGroundAndShrinksWithHeight) {
    GameObject* runner = GameObject::Create("Runner");
    runner->transform().localPosition = {5.0f, 0.0f, 12.0f};
    BlobShadow* shadow = BlobShadow::Create(nullptr, runner, 1.0f);
    shadow->groundY = 0.5f;
    Frame();
    const Transform& t = shadow->transform();
    // The shadow takes x and z from the runner, but its height from groundY plus lift.
    EXPECT_EQ(t.position(), glm::vec3(5.0f, 0.5f + shadow->lift, 12.0f));
    const float groundScale = t.localScale.x;
    // The runner is half a unit below groundY here and the scale is still 2, its value on the
    // ground.
    EXPECT_FLOAT_EQ(groundScale, 2.0f);

    // This puts the runner 6 units above the ground height of 0.5.
    runner->transform().localPosition = {-5.0f, 6.5f, 20.0f};
    Frame();
    EXPECT_EQ(t.position(), glm::vec3(-5.0f, 0.5f + shadow->lift, 20.0f));
    EXPECT_LT(t.localScale.x, groundScale);
    auto* r = shadow->gameObject()->GetComponent<MeshRenderer>();
    // The fade goes to this shadow's own material; ShadowMaterial() keeps its full alpha and
    // serves as the reference.
    EXPECT_LT(r->sharedMaterial()->color().a, BlobShadow::ShadowMaterial()->color().a);

    // A probe (the physics ray) decides the ground when it finds one.
    BlobShadow::groundProbe = [](const glm::vec3&, float, unsigned, float& y) {
        y = 3.0f;
        return true;
    };
    Frame();
    EXPECT_FLOAT_EQ(t.position().y, 3.0f + shadow->lift);
    // The probe is static and SetUp does not clear it, so leaving it set would move the ground in
    // later tests.
    BlobShadow::groundProbe = nullptr;

    // The shadow is an object of its own, so it has to hide itself when its runner goes inactive.
    runner->SetActive(false);
    Frame();
    EXPECT_FALSE(r->enabled());
}

}  // namespace
}  // namespace rl
