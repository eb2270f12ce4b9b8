// The `--demo ui` showcase rendered to PNG by the real program: a full-size, varied picture with
// the sky, the fog and the track's colours where they belong. Skipped without a GL context.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/platform/render_gl_window.h"

namespace rl {
namespace {

struct Picture {
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    ~Picture() { stbi_image_free(px); }
    // Colour at (x, y) from the top-left, 0..1.
    glm::vec3 At(int x, int y) const {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // Share of the pixels in rows [y0, y1) for which `pred` holds.
    template <class Pred>
    double Share(int y0, int y1, Pred pred) const {
        long n = 0, hit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x, ++n)
                if (pred(At(x, y))) ++hit;
        return n ? static_cast<double>(hit) / n : 0.0;
    }
};

// Runs the program to take a screenshot and loads it; null (with a test failure) when that fails.
std::unique_ptr<Picture> Shoot(const char* demo) {
    const std::string png =
        (std::filesystem::temp_directory_path() / (std::string("rushline_showcase_") + demo + ".png")).string();
    std::filesystem::remove(png);
    // The program draws through the same driver the test window found (offscreen unless set).
    const std::string cmd = std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER") + " ALSOFT_DRIVERS=null \"" +
                            RUSHLINE_BIN + "\" --demo " + demo + " --screenshot \"" + png + "\" --at 2 > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto pic = std::make_unique<Picture>();
    int channels = 0;
    pic->px = stbi_load(png.c_str(), &pic->w, &pic->h, &channels, 3);
    std::filesystem::remove(png);
    EXPECT_NE(pic->px, nullptr) << cmd << ": " << stbi_failure_reason();
    if (!pic->px) return nullptr;
    EXPECT_EQ(pic->w, 540);
    EXPECT_EQ(pic->h, 960);
    return pic;
}

double BrightnessSpread(const Picture& pic) {
    double sum = 0, sum2 = 0;
    const long n = static_cast<long>(pic.w) * pic.h;
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const glm::vec3 c = pic.At(x, y);
            const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            sum += l;
            sum2 += l * l;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

TEST(RenderShowcase, TrackScreenshotShowsSkyFogAndTrack) {
    if (!testing::GlTestWindow()) GTEST_SKIP() << testing::kNoGl;
    auto pic = Shoot("track");
    ASSERT_TRUE(pic);
    EXPECT_GT(BrightnessSpread(*pic), 0.08);
    const int h = pic->h;
    // The top of the picture is sky: blue overhead.
    EXPECT_GT(pic->Share(0, h / 20, [](glm::vec3 c) { return c.b > c.r && c.b > 0.6f; }), 0.3);
    // The warm haze of the fog and the sky's horizon close the view.
    EXPECT_GT(pic->Share(h / 5, h / 2, [](glm::vec3 c) { return c.r > 0.85f && c.r > c.b + 0.12f && c.g > 0.6f; }), 0.1);
    // The near track: sleepers (brown) and gravel (grey).
    auto brown = [](glm::vec3 c) { return c.r > c.g + 0.08f && c.g > c.b + 0.05f && c.r < 0.8f; };
    auto grey = [](glm::vec3 c) {
        return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.06f && c.r > 0.35f && c.r < 0.8f;
    };
    EXPECT_GT(pic->Share(h * 2 / 3, h, brown), 0.05);
    EXPECT_GT(pic->Share(h * 2 / 3, h, grey), 0.05);
    // Grass beside the track.
    EXPECT_GT(pic->Share(h / 4, h * 3 / 4, [](glm::vec3 c) { return c.g > c.r + 0.1f && c.g > c.b + 0.15f; }), 0.01);
}

TEST(RenderShowcase, FullShowcaseScreenshotIsNotBlank) {
    if (!testing::GlTestWindow()) GTEST_SKIP() << testing::kNoGl;
    auto pic = Shoot("ui");
    ASSERT_TRUE(pic);
    EXPECT_GT(BrightnessSpread(*pic), 0.08);
}

TEST(RenderShowcase, AScriptedRenderOpensTheWindowAtTheScriptsScreenSize) {
    // A desktop window is often landscape: the whole 1280 x 720 picture must be drawn, not the
    // default portrait window's corner of it.
    if (!testing::GlTestWindow()) GTEST_SKIP() << testing::kNoGl;
    const auto dir = std::filesystem::temp_directory_path() / "rushline_landscape";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const std::string png = (dir / "shot.png").string(), script = (dir / "script.txt").string();
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "screen 1280 720\nsave SaveGameGuide NO\nuntil @CanvasMain/ButPlay.exists == true 20s\nwait 1s\n"
                 "screenshot %s\n", png.c_str());
    std::fclose(f);
    const std::string cmd = std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER") + " ALSOFT_DRIVERS=null \"" +
                            RUSHLINE_BIN + "\" --no-server --render --data-dir \"" + (dir / "data").string() +
                            "\" --script \"" + script + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Picture pic;
    int channels = 0;
    pic.px = stbi_load(png.c_str(), &pic.w, &pic.h, &channels, 3);
    std::filesystem::remove_all(dir);
    ASSERT_NE(pic.px, nullptr) << stbi_failure_reason();
    EXPECT_EQ(pic.w, 1280);
    EXPECT_EQ(pic.h, 720);
    EXPECT_GT(BrightnessSpread(pic), 0.08);
}

}  // namespace
}  // namespace rl
