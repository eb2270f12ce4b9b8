// Rendering cost on this machine's OpenGL (llvmpipe when there is no GPU) at 540 × 960:
// a frame of a showcase-sized stretch of track, 2000 instanced cubes, and the CPU side alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/app/window.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_queue.h"
#include "platform/render/render_settings.h"

namespace rl {
namespace {

using GlFinish = void (*)();

// One offscreen GL window for the whole run (SDL_VIDEODRIVER=offscreen unless set otherwise).
Window* BenchWindow() {
    // The window is opened on the first call only. If that fails, the null pointer is kept, so
    // later calls return null without trying again and each caller has to check.
    static std::unique_ptr<Window> window = [] {
        // The last argument 0 leaves a value that is already set in the environment alone.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto w = CreateSdlWindow();
        WindowConfig c;
        // With vsync on, a buffer swap could wait for the display and hide the real frame time.
        c.vsync = false;
        if (!w->Open(c)) w.reset();
        return w;
    }();
    return window.get();
}

void Finish() {
    // The function is looked up once. BenchWindow() is dereferenced here, so call Finish only
    // after checking that there is a window.
    static auto finish = reinterpret_cast<GlFinish>(BenchWindow()->GetProcAddress("glFinish"));
    if (finish) finish();
}

GameObject* Put(GameObject* parent, const MeshPtr& mesh, const MaterialPtr& mat, glm::vec3 pos,
                glm::vec3 scale = glm::vec3(1.0f)) {
    GameObject* go = MeshRenderer::CreateObject("Part", parent, mesh, mat);
    go->transform().localPosition = pos;
    go->transform().localScale = scale;
    return go;
}

// The same kinds and numbers of things as the `--demo ui` showcase's 3D part, optionally with
// its thumbnail camera rendering a model into a 256 × 256 texture shown on a board.
void BuildTrackStretch(bool thumbnail) {
    World::BuildScope scope;
    // These settings are global and outlive a scene, so they are reset before the bends are set;
    // otherwise values from an earlier benchmark would carry over.
    RenderSettings::Reset();
    RenderSettings::skybox = RenderSettings::CreateDefaultSky();
    CurvedWorld::Reset();
    CurvedWorld::xBend = 1.0f;
    CurvedWorld::yBend = -0.7f;
    CurvedWorld::xBias = CurvedWorld::yBias = 8.0f;

    GameObject* root = GameObject::Create("Stretch");
    GameObject* cam = GameObject::Create("MainCamera", root);
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0.0f, 10.0f, -16.0f};
    cam->transform().SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>()->fieldOfView = 62.0f;

    // Each call makes a new material, so the parts below share the few that are created up front.
    auto lit = [](glm::vec4 c) { return Material::Create("M", Material::Shader::Lit, c); };
    const MeshPtr box = MeshBuilder::Box();
    const MaterialPtr grass = lit({0.46f, 0.8f, 0.34f, 1}), bed = lit({0.86f, 0.72f, 0.56f, 1});
    const MaterialPtr gravel = lit({0.64f, 0.6f, 0.6f, 1}), rail = lit({0.82f, 0.86f, 0.93f, 1});
    const MaterialPtr wood = lit({0.58f, 0.38f, 0.25f, 1}), white = lit({1, 1, 1, 1});
    // Ten segments start at z = -20 to 205, and each box is centred 12.5 further on, so together
    // they cover -20 to 230. A segment has 15 parts: 2 for the ground, 9 for the tracks and 4 for
    // the side rails.
    for (float z = -20.0f; z < 230.0f; z += 25.0f) {
        Put(root, box, grass, {0, -0.8f, z + 12.5f}, {80, 1, 25});
        Put(root, box, bed, {0, -0.3f, z + 12.5f}, {18, 0.4f, 25});
        for (float x : {-5.0f, 0.0f, 5.0f}) {
            Put(root, box, gravel, {x, -0.15f, z + 12.5f}, {4.2f, 0.3f, 25});
            Put(root, box, rail, {x - 0.75f, 0.18f, z + 12.5f}, {0.18f, 0.26f, 25});
            Put(root, box, rail, {x + 0.75f, 0.18f, z + 12.5f}, {0.18f, 0.26f, 25});
        }
        for (float side : {-9.0f, 9.0f})
            for (float y : {0.7f, 1.3f}) Put(root, box, rail, {side, y, z + 12.5f}, {0.12f, 0.18f, 25});
    }
    const MeshPtr sleeper = MeshBuilder::Box({3.3f, 0.22f, 0.55f});
    // 250 / 1.6 gives 157 sleepers per track, 471 in all, with one mesh and one material. They are
    // the largest group of equal objects in the scene.
    for (float x : {-5.0f, 0.0f, 5.0f})
        for (float z = -20.0f; z < 230.0f; z += 1.6f) Put(root, sleeper, wood, {x, -0.04f, z});
    const MeshPtr post = MeshBuilder::RoundedBox({0.3f, 1.6f, 0.3f}, 0.08f, 1);
    const MeshPtr pole = MeshBuilder::Cylinder(0.16f, 6.0f, 8), bulb = MeshBuilder::Sphere(0.35f, 8);
    for (float side : {-1.0f, 1.0f}) {
        for (float z = -20.0f; z < 230.0f; z += 3.0f) Put(root, post, white, {side * 9.0f, 0.8f, z});
        // Each bulb hangs 0.6 closer to the track than its pole, just under the top at y = 6.
        for (float z = -14.0f; z < 230.0f; z += 20.0f) {
            Put(root, pole, white, {side * 10.5f, 3.0f, z});
            Put(root, bulb, white, {side * 9.9f, 5.8f, z});
        }
    }
    // The builder is inside the loop, so each of the four gets its own mesh. The colours are given
    // to the builder, which lets all four use the white material.
    for (int i = 0; i < 4; ++i) {
        MeshBuilder b;
        b.AddRoundedBox({0, 2.9f, 0}, {3.8f, 4.8f, 32}, 0.5f, 2, {0.9f, 0.2f, 0.2f, 1});
        // Nine windows a side, from z = -13.5 to 12.1. Their centres lie on the body's side at x =
        // 1.9, so half of the 0.1 thickness sticks out and isn't hidden in the wall.
        for (float z = -13.5f; z < 14.0f; z += 3.2f) {
            b.AddBox({1.9f, 3.3f, z}, {0.1f, 1.3f, 2}, {0.16f, 0.22f, 0.38f, 1});
            b.AddBox({-1.9f, 3.3f, z}, {0.1f, 1.3f, 2}, {0.16f, 0.22f, 0.38f, 1});
        }
        // They are 32 long and start 33 apart, at z = 52, 85, 118 and 151, in alternating lanes.
        Put(root, b.Build(), white, {i % 2 ? 5.0f : -5.0f, 0, 52.0f + 33.0f * i});
    }
    const MeshPtr coin = MeshBuilder::Cylinder(0.65f, 0.18f, 14);
    // The first eight coins are in the middle lane; from i = 8 on, i % 8 starts at z = 8 again in
    // the lane at x = 5. Unlike the other parts, each coin has a material of its own.
    for (int i = 0; i < 14; ++i) Put(root, coin, lit({1, 0.8f, 0.2f, 1}), {i < 8 ? 0.0f : 5.0f, 1.3f, 8.0f + 2.6f * (i % 8)});
    GameObject* runner = Put(root, MeshBuilder::RoundedBox({1.2f, 2.4f, 0.8f}, 0.2f, 2), white, {0, 1.2f, 0});
    BlobShadow::Create(root, runner, 1.1f);
    if (thumbnail) {
        const int layer = Layers::NameToLayer("Thumbnail");
        // The camera and the board's material share this texture, so the board shows what the
        // camera draws.
        auto tex = std::make_shared<Texture>(256, 256, Texture::Format::RGBA8);
        GameObject* rig = GameObject::Create("ThumbCamera", root);
        rig->transform().localPosition = {0, -200, -4};
        auto* c = rig->AddComponent<Camera>();
        c->targetTexture = tex;
        // The model's layer is drawn by this camera alone: the main camera's mask leaves out the
        // same bit below. Change the two masks together.
        c->cullingMask = 1u << layer;
        c->clearFlags = Camera::ClearFlags::SolidColor;
        Put(root, MeshBuilder::Sphere(1.0f, 12), white, {0, -200, 0})->SetLayer(layer);
        auto screen = Material::Create("Screen", Material::Shader::Unlit);
        screen->SetMainTexture(tex);
        Put(root, MeshBuilder::Quad({4.4f, 4.4f}), screen, {-12.5f, 6.2f, 40.0f});
        cam->GetComponent<Camera>()->cullingMask = ~(1u << layer);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* fx = GameObject::Create("Fx", root);
        fx->transform().localPosition = {-3.0f + 3.0f * i, 1.0f, 10.0f + 6.0f * i};
        auto* ps = fx->AddComponent<ParticleSystem>();
        // At 40 a second with lives of 0.6 to 1.2 s, an emitter settles at 24 to 48 live
        // particles. The 30 warm-up frames are only 0.5 s, so the number still grows when timing
        // starts.
        ps->rateOverTime = 40.0f;
        ps->startLifetime = {0.6f, 1.2f};
        ps->startSize = {0.3f, 0.6f};
        ps->simulationSpace = ParticleSystem::Space::World;
    }
}

void ReportStats(benchmark::State& state) {
    const RenderStats& s = Graphics::stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["batches"] = s.batches;
    state.counters["instances"] = s.instances;
    state.counters["particles"] = s.particles;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

void BM_RenderTrackFrame(benchmark::State& state) {
    Window* window = BenchWindow();
    if (!window) {
        state.SkipWithError("no OpenGL context (SDL_VIDEODRIVER=offscreen needs Mesa's EGL)");
        return;
    }
    // The old scene goes first, then graphics start, then the new scene is built. The end runs the
    // other way round, so that the scene lets go of its meshes and textures while graphics are
    // still up.
    World::Reset();
    Graphics::Init(*window);
    BuildTrackStretch(state.range(0) != 0);
    // Frame calls this hook, so one timed Frame covers both the update and the drawing.
    World::Get().renderHook = [] { Graphics::RenderFrame(); };
    for (int i = 0; i < 30; ++i) World::Get().Frame(1.0 / 60.0);  // shaders, uploads, particles
    // Drawing left over from the warm-up would otherwise be charged to the first timed frame.
    Finish();
    // pipelined 0: wait for every pixel of each frame (its full cost); 1: swap the buffers like the
    // game does, so the rasterizer works on one frame while the next one is prepared (throughput).
    const bool pipelined = state.range(1) != 0;
    for (auto _ : state) {
        World::Get().Frame(1.0 / 60.0);
        if (pipelined)
            window->SwapBuffers();
        else
            Finish();
    }
    // In pipelined mode the last frames may still be in progress here; they are finished before
    // the scene is taken down.
    Finish();
    ReportStats(state);
    World::Reset();
    Graphics::Shutdown();
}
// Runs all four combinations; range(0) is the thumbnail and range(1) the pipelined mode. Real time
// is used because waiting for the renderer takes little CPU time on this thread.
BENCHMARK(BM_RenderTrackFrame)
    ->ArgNames({"thumbnail", "pipelined"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RenderInstancedCubes(benchmark::State& state) {
    Window* window = BenchWindow();
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    World::Reset();
    Graphics::Init(*window);
    {
        // The inner block ends this scope before the first frame runs.
        World::BuildScope scope;
        RenderSettings::Reset();
        RenderSettings::skybox = RenderSettings::CreateDefaultSky();
        GameObject* cam = GameObject::Create("MainCamera");
        cam->transform().localPosition = {0.0f, 10.0f, -16.0f};
        cam->transform().SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
        cam->AddComponent<Camera>();
        const MeshPtr cube = MeshBuilder::Box();
        const MaterialPtr mat = Material::Create("Cube", Material::Shader::Lit, {0.9f, 0.5f, 0.2f, 1});
        const int n = static_cast<int>(state.range(0));
        // Rows of 20 cubes, 1.5 apart: cube 45 is column 5 of row 2, at x = -6.5 and z = 3. 2000
        // cubes make 100 rows. All share one mesh and one material, which is what lets them be
        // drawn as instances.
        for (int i = 0; i < n; ++i) Put(nullptr, cube, mat, {(i % 20) * 1.5f - 14.0f, 0.5f, (i / 20) * 1.5f});
    }
    World::Get().renderHook = [] { Graphics::RenderFrame(); };
    for (int i = 0; i < 5; ++i) World::Get().Frame(1.0 / 60.0);
    Finish();
    for (auto _ : state) {
        World::Get().Frame(1.0 / 60.0);
        // Waiting for each frame makes the time include the drawing itself, not just the handing
        // over of commands.
        Finish();
    }
    ReportStats(state);
    World::Reset();
    Graphics::Shutdown();
}
BENCHMARK(BM_RenderInstancedCubes)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Collecting, culling, sorting and batching alone (what headless CPU time a frame costs).
void BM_RenderQueueBuild(benchmark::State& state) {
    World::Reset();
    // Needs no window: graphics are not started and no render hook is set, so the frames below
    // only update the scene. Without the thumbnail there is one camera to build for.
    BuildTrackStretch(false);
    for (int i = 0; i < 30; ++i) World::Get().Frame(1.0 / 60.0);
    Camera* cam = Camera::main();
    // One queue serves all iterations, as building a new one each time would add its set-up to the
    // result.
    RenderQueue queue;
    for (auto _ : state) {
        // The second argument is width over height, 0.5625 for the portrait screen. It affects
        // what is culled, so the batch and culled counts depend on it.
        queue.Build(*cam, 540.0f / 960.0f);
        benchmark::DoNotOptimize(queue.batches().data());
    }
    state.counters["batches"] = static_cast<double>(queue.batches().size());
    state.counters["culled"] = queue.culledCount();
    World::Reset();
}
BENCHMARK(BM_RenderQueueBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rl
