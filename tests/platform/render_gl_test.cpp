// Drawing on a real GL context: instanced batches, fog, sky, the bend, render-to-texture, the UI
// pass, and steady frames that allocate nothing. Skipped when no GL context can be created.
#include <gtest/gtest.h>

#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "tests/platform/render_gl_window.h"
#include "tests/support/counting_alloc.h"

namespace rl {
namespace {

// Draws small scenes into a real window, then checks colours at chosen pixels or the counters of
// the last frame. Stepping the world calls the render hook, which draws; the fixture's Frame then
// copies the screen for At and MeanX, so it has to run before them. Bend, fog and sky are static
// settings that set-up resets before a test. Channels are 0 to 255 held as int, so differences can
// go negative.
struct Rgb {
    int r, g, b;
};

class RenderGl : public ::testing::Test {
protected:
    void SetUp() override {
        window = testing::GlTestWindow();
        // The skip leaves SetUp before Graphics is touched, but GoogleTest still calls TearDown
        // afterwards.
        if (!window) GTEST_SKIP() << testing::kNoGl;
        World::Reset();
        CurvedWorld::Reset();
        RenderSettings::Reset();
        ASSERT_TRUE(Graphics::Init(*window));
        ASSERT_TRUE(Graphics::drawsPixels());
        World::Get().renderHook = [] { Graphics::RenderFrame(); };
        camObj = GameObject::Create("MainCamera");
        camObj->tag = "MainCamera";
        cam = camObj->AddComponent<Camera>();
        cam->clearFlags = Camera::ClearFlags::SolidColor;
        cam->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override {
        World::Reset();
        // The UI source lambdas refer to a draw list local to the test body, which is gone by now,
        // so the source must be cleared before another frame is drawn.
        Graphics::SetUiSource(nullptr);
        Graphics::Shutdown();
    }

    GameObject* Box(const MaterialPtr& m, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f)) {
        // The boxes share one mesh, so those given the same material can be drawn as instances of
        // one batch.
        GameObject* go = MeshRenderer::CreateObject("Box", nullptr, unitBox, m);
        go->transform().localPosition = at;
        go->transform().localScale = size;
        return go;
    }
    void Frame() {
        World::Get().Frame(1.0 / 60.0);
        ASSERT_TRUE(Graphics::ReadScreen(pixels, width, height));
    }
    // Screen pixel with the origin at the bottom-left, like the GL viewport.
    Rgb At(int x, int y) const {
        // The buffer's first row is the top of the screen, so y is flipped: y = 0 reads row height
        // - 1. A pixel takes four bytes, and alpha is left out.
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static bool Near(Rgb a, Rgb b, int tol = 6) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    static Rgb Of(const glm::vec4& c) {
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
    }
    // Mean x of the pixels of one colour; -1 when none.
    float MeanX(Rgb c) const {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Near(At(x, y), c)) sum += x, ++n;
        return n ? static_cast<float>(sum / n) : -1.0f;
    }

    Window* window = nullptr;
    GameObject* camObj = nullptr;
    Camera* cam = nullptr;
    // Built with the fixture object, before SetUp starts Graphics, so making a mesh must not need
    // Graphics to be running.
    MeshPtr unitBox = MeshBuilder::Box();
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(RenderGl, FiveHundredIdenticalBoxesTakeOneDrawCall) {
    auto m = Material::Create("Crate", Material::Shader::Lit, {0.9f, 0.5f, 0.2f, 1});
    camObj->transform().localPosition = {0, 16, -14};
    camObj->transform().SetLocalEulerAngles({40, 0, 0});
    // 25 columns by 20 rows, half a unit apart, so boxes of 0.4 do not touch. They span x from -6
    // to 6 and z from 0 to 9.5.
    for (int i = 0; i < 500; ++i) Box(m, {(i % 25) * 0.5f - 6.0f, 0, (i / 25) * 0.5f}, glm::vec3(0.4f));
    RenderSettings::skybox = RenderSettings::CreateDefaultSky();
    cam->clearFlags = Camera::ClearFlags::Skybox;
    Frame();
    const RenderStats& s = Graphics::stats();
    EXPECT_EQ(s.batches, 1);
    EXPECT_EQ(s.instances, 500);
    EXPECT_EQ(s.drawCalls, 2);  // the sky and the boxes
    // A box has 6 faces of 2 triangles and the sky takes one triangle: 500 * 12 + 1 = 6001.
    EXPECT_EQ(s.triangles, 500u * 12u + 1u);
    EXPECT_EQ(s.cameras, 1);
}

TEST_F(RenderGl, UnlitColourFogAndSky) {
    RenderSettings::fogStartDistance = 20.0f;
    RenderSettings::fogEndDistance = 40.0f;
    RenderSettings::fogColor = {0.2f, 0.8f, 0.4f, 1};
    auto red = Material::Create("Red", Material::Shader::Unlit, {1, 0, 0, 1});
    Box(red, {-0.8f, 0, 5});                    // before the fog
    // The front face is at 60 - 6 = 54, beyond the fog's end at 40.
    Box(red, {6.0f, 0, 60}, glm::vec3(12.0f));  // past its end
    auto sky = RenderSettings::CreateDefaultSky();
    RenderSettings::skybox = sky;
    cam->clearFlags = Camera::ClearFlags::Skybox;
    Frame();
    const int cx = width / 2, cy = height / 2;
    // The near box is drawn in its own colour, the far one disappears into the fog colour.
    EXPECT_TRUE(Near(At(cx - 40, cy), {255, 0, 0}));
    EXPECT_TRUE(Near(At(cx + 40, cy), Of(RenderSettings::fogColor)));
    // Above the horizon the sky, blue toward the top.
    const Rgb top = At(cx, height - 2);
    EXPECT_GT(top.b, top.r);
    // Unfogged materials keep their colour anywhere.
    red->fog = false;
    Frame();
    EXPECT_TRUE(Near(At(cx + 40, cy), {255, 0, 0}));
}

TEST_F(RenderGl, SkyRotationTurnsTheSky) {
    auto sky = RenderSettings::CreateDefaultSky();
    RenderSettings::skybox = sky;
    cam->clearFlags = Camera::ClearFlags::Skybox;
    camObj->transform().SetLocalEulerAngles({-5, 0, 0});
    Frame();
    const std::vector<uint8_t> before = pixels;
    sky->SetFloat("_Rotation", 90.0f);
    Frame();
    size_t changed = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (std::abs(pixels[i] - before[i]) + std::abs(pixels[i + 2] - before[i + 2]) > 12) ++changed;
    // At least 2 percent of the screen must differ; size() counts bytes, hence the division by 4
    // before the one by 50.
    EXPECT_GT(changed, pixels.size() / 4 / 50);
}

TEST_F(RenderGl, CurvedWorldShiftsFarGeometrySideways) {
    auto white = Material::Create("White", Material::Shader::Unlit, {1, 1, 1, 1});
    camObj->transform().localPosition = {0, 0, 0};
    Box(white, {0, 0, 40}, glm::vec3(2.0f));
    Frame();
    const float straight = MeanX({255, 255, 255});
    // MeanX gives -1 when it finds no matching pixel, so this makes sure the box was in view
    // before positions are compared.
    ASSERT_GT(straight, 0.0f);
    CurvedWorld::xBend = 2.0f;
    Frame();
    const float bent = MeanX({255, 255, 255});
    EXPECT_GT(bent, straight + 5.0f);  // toward +x, the right
    // A material or a camera can opt out.
    white->curved = false;
    // xBend is still 2, so only the material's flag can bring the box back to its first place.
    Frame();
    EXPECT_NEAR(MeanX({255, 255, 255}), straight, 0.5f);
}

TEST_F(RenderGl, CameraRendersIntoATextureTopRowFirst) {
    const int layer = Layers::NameToLayer("Thumbnail");
    auto tex = std::make_shared<Texture>(64, 64, Texture::Format::RGBA8);
    GameObject* rig = GameObject::Create("Thumb");
    rig->SetLayer(layer);
    auto* thumb = rig->AddComponent<Camera>();
    thumb->targetTexture = tex;
    thumb->cullingMask = 1u << layer;
    thumb->clearFlags = Camera::ClearFlags::SolidColor;
    thumb->backgroundColor = {0, 0, 1, 1};
    thumb->curved = false;
    rig->transform().localPosition = {0, 0, -100};
    // The box is 5 units ahead of the rig and spans y from 0.1 to 1.1, wholly above the view's
    // centre.
    GameObject* up = Box(Material::Create("G", Material::Shader::Unlit, {0, 1, 0, 1}), {0, 0.6f, -95}, {1, 1, 0.1f});
    up->SetLayer(layer);
    cam->cullingMask = ~(1u << layer);
    Frame();
    ASSERT_TRUE(Graphics::ReadTexturePixels(*tex));
    auto px = [&](int x, int row) {
        // No flip here, unlike in At: row 0 of the texture is its top, so row 20 of 64 lies above
        // the middle.
        const uint8_t* p = &tex->pixels()[(static_cast<size_t>(row) * 64 + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(Near(px(32, 20), {0, 255, 0}));  // upper half: the box above the view's centre
    EXPECT_TRUE(Near(px(32, 50), {0, 0, 255}));
    EXPECT_TRUE(Near(px(2, 2), {0, 0, 255}));
    // The main camera does not see the thumbnail's layer.
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 0}));
    EXPECT_EQ(Graphics::stats().cameras, 2);
    // Reading back gives the newest picture, also on later frames.
    up->GetComponent<MeshRenderer>()->material()->SetColor({1, 0, 1, 1});
    Frame();
    ASSERT_TRUE(Graphics::ReadTexturePixels(*tex));
    EXPECT_TRUE(Near(px(32, 20), {255, 0, 255}));
}

TEST_F(RenderGl, UiQuadsDrawOverTheSceneWithCoverageTexturesAndClips) {
    // A 2 × 1 coverage texture: left texel full, right texel empty.
    auto glyphs = std::make_shared<Texture>(2, 1, Texture::Format::R8);
    glyphs->pixels() = {255, 0};
    // With filtering on, the two texels would blend across the quad and the sampled points might
    // not be purely full or empty.
    glyphs->linearFilter = false;
    glyphs->MarkDirty();
    UiDrawList list;
    auto quad = [&](Texture* t, glm::ivec4 clip, float x0, float y0, float x1, float y1, glm::vec4 c) {
        // Corners go counter-clockwise from the bottom-left. The v coordinate is 1 at the bottom
        // and 0 at the top, because a texture's first row is its top.
        list.AddQuad(t, clip, {{x0, y0}, {0, 1}, c}, {{x1, y0}, {1, 1}, c}, {{x1, y1}, {1, 0}, c}, {{x0, y1}, {0, 0}, c});
    };
    // A clip of four zeros means no clipping. Otherwise it is x, y, width and height: {0, 100, 20,
    // 20} below keeps x from 0 to 20 and y from 100 to 120.
    quad(nullptr, {0, 0, 0, 0}, 0, 0, 40, 40, {0, 0, 1, 1});                         // plain blue square
    // The border between the texels falls at x = 80, so x = 70 is covered and x = 90 shows the
    // background.
    quad(glyphs.get(), {0, 0, 0, 0}, 60, 0, 100, 40, {1, 0, 0, 1});                  // red where covered
    quad(nullptr, {0, 100, 20, 20}, 0, 100, 80, 140, {0, 1, 0, 0.5f});               // clipped, half green
    Graphics::SetUiSource([&] { return &list; });
    cam->backgroundColor = {1, 1, 1, 1};
    Frame();
    EXPECT_TRUE(Near(At(20, 20), {0, 0, 255}));
    EXPECT_TRUE(Near(At(70, 20), {255, 0, 0}));
    EXPECT_TRUE(Near(At(90, 20), {255, 255, 255}));
    EXPECT_TRUE(Near(At(10, 110), {128, 255, 128}, 8));
    EXPECT_TRUE(Near(At(40, 110), {255, 255, 255}));  // outside the clip
    EXPECT_EQ(Graphics::stats().uiDrawCalls, 3);
}

TEST_F(RenderGl, SteadyFramesAllocateNothing) {
    auto m = Material::Create("M", Material::Shader::Lit, {0.5f, 0.7f, 0.9f, 1});
    auto glass = Material::Create("Glass", Material::Shader::Lit, {1, 1, 1, 0.4f});
    // Every fourth box is glass, which makes 50 see-through and 150 solid ones, so the measured
    // frames draw both kinds.
    for (int i = 0; i < 200; ++i) Box(i % 4 ? m : glass, {(i % 20) - 10.0f, 0, 5.0f + i / 20});
    GameObject* fx = GameObject::Create("Fx");
    fx->transform().localPosition = {0, 1, 8};
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->rateOverTime = 200.0f;
    RenderSettings::skybox = RenderSettings::CreateDefaultSky();
    cam->clearFlags = Camera::ClearFlags::Skybox;
    UiDrawList list;
    list.AddQuad(nullptr, {0, 0, 0, 0}, {{0, 0}, {0, 0}, {1, 1, 1, 1}}, {{9, 0}, {0, 0}, {1, 1, 1, 1}},
                 {{9, 9}, {0, 0}, {1, 1, 1, 1}}, {{0, 9}, {0, 0}, {1, 1, 1, 1}});
    Graphics::SetUiSource([&] { return &list; });
    // World's Frame is called directly, because the fixture's Frame would also read the screen
    // back. Two seconds at 200 particles a second emit about 400, enough for the check that
    // follows.
    for (int i = 0; i < 120; ++i) World::Get().Frame(1.0 / 60.0);  // fill pools and buffers
    ASSERT_GT(ps->particleCount(), 100);
    rl::testing::cppAllocations = 0;  // Mesa's own allocations are not ours to count
    rl::testing::countAllocations = true;
    for (int i = 0; i < 30; ++i) World::Get().Frame(1.0 / 60.0);
    // Counting stops before the checks, so allocations made by GoogleTest are not added.
    rl::testing::countAllocations = false;
    EXPECT_EQ(rl::testing::cppAllocations.load(), 0);
    EXPECT_GT(Graphics::stats().particles, 100);
}

}  // namespace
}  // namespace rl
