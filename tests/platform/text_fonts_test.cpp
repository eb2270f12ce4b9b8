/*
 * Checks font choice, glyph coverage and atlas contents by laying out real strings and reading
 * back what the engine produced. Text goes through Lay, which fills a request and returns the
 * layout; its quads then lead to the atlas texture and the pixels behind each glyph. The font
 * tests skip layout and query the engine's font lists directly. Every test builds its own engine,
 * because SetFontFiles changes an engine's font lists and repeated requests can be answered from
 * its cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/text_engine.h"

namespace rl {
namespace {

// The index serves both as the language number given to the engine and as the position in the
// test's table of names, so it has to stay below kLanguageCount.
struct Sample {
    int index;
    std::string name, sample;
};

// A file that cannot be opened or parsed, or an entry lacking a key, throws here, so bad data
// fails the test instead of giving a shorter list.
std::vector<Sample> LoadSamples() {
    std::ifstream in(std::string(RUSHLINE_SOURCE_DIR) + "/data/text_samples.json");
    const nlohmann::json j = nlohmann::json::parse(in);
    std::vector<Sample> out;
    for (const auto& e : j.at("languages"))
        out.push_back({e.at("index").get<int>(), e.at("name").get<std::string>(), e.at("sample").get<std::string>()});
    return out;
}

// The size is fixed and no rect is set, so two calls with the same arguments make the same
// request. The cache check below depends on that.
TextLayout Lay(TextEngine& engine, std::string_view text, int language, FontRole role) {
    TextRequest r;
    r.text = text;
    r.fontSize = 28.0f;
    r.language = language;
    r.role = role;
    TextLayout out;
    engine.Layout(r, out);
    return out;
}

TEST(TextFonts, EveryLanguageDrawsItsNameAndASentenceWithoutMissingGlyphs) {
    TextEngine engine;
    const std::vector<Sample> samples = LoadSamples();
    ASSERT_EQ(samples.size(), static_cast<size_t>(TextEngine::kLanguageCount));
    const char* names[TextEngine::kLanguageCount] = {"English", "Русский",   "Français",  "Deutsche",
                                                     "Español", "Português", "عربى",      "日本語",
                                                     "한국어",  "中文",      "Tiếng Việt"};
    for (const Sample& s : samples) {
        ASSERT_EQ(s.name, names[s.index]);
        for (FontRole role : {FontRole::A, FontRole::B}) {
            for (const std::string& text : {s.name, s.sample}) {
                const TextLayout out = Lay(engine, text, s.index, role);
                EXPECT_EQ(out.missingGlyphs, 0) << s.index << ": " << text;
                EXPECT_FALSE(out.glyphs.empty()) << text;
                // Glyph 0 is the "not defined" box in TrueType and OpenType fonts, so this catches
                // a box even if the missing count were wrong.
                for (const GlyphQuad& q : out.glyphs) EXPECT_NE(q.glyphId, 0u) << text;
            }
        }
    }
    // Vietnamese written with combining marks instead of precomposed letters.
    EXPECT_EQ(Lay(engine, "Tie\u0302\u0301ng Vie\u0323\u0302t", 10, FontRole::A).missingGlyphs, 0);
}

TEST(TextFonts, DisplayFontsAreBoldBodyFontsRegular) {
    TextEngine engine;
    for (int lang = 0; lang < TextEngine::kLanguageCount; ++lang) {
        const Font* a = engine.Fonts(lang, FontRole::A).primary();
        const Font* b = engine.Fonts(lang, FontRole::B).primary();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // A real bold face and a synthetically thickened one both pass. The search is for a
        // substring, so a style such as "SemiBold" counts as bold here and is refused for role B
        // below.
        EXPECT_TRUE(a->style().find("Bold") != std::string::npos || a->emboldened()) << lang << " " << a->path();
        EXPECT_EQ(b->style().find("Bold"), std::string::npos) << lang << " " << b->path();
        EXPECT_FALSE(b->emboldened()) << lang;
    }
    EXPECT_EQ(engine.Fonts(0, FontRole::A).primary()->family(), "Noto Sans");
    EXPECT_EQ(engine.Fonts(TextEngine::kArabic, FontRole::A).primary()->family(), "Noto Sans Arabic");
    EXPECT_EQ(engine.Fonts(TextEngine::kArabic, FontRole::B).primary()->family(), "Noto Sans Arabic");
}

TEST(TextFonts, MissingCharactersAreCounted) {
    TextEngine engine;
    // A private-use character no installed font has, between ordinary letters.
    const TextLayout out = Lay(engine, "ab\U0010FFFDcd", 0, FontRole::A);
    // Two letters, one box and two letters make the five glyphs: a missing character is counted
    // and still keeps its place.
    EXPECT_EQ(out.missingGlyphs, 1);
    EXPECT_EQ(out.glyphs.size(), 5u);  // the box is drawn, so the gap shows
}

TEST(TextFonts, NamedFontFilesComeFirstAndBadOnesAreSkipped) {
    const std::string serif = "/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf";
    if (!std::filesystem::exists(serif)) GTEST_SKIP() << serif << " is not installed";
    TextEngine engine;
    // Laid out before the font change so that the identical request afterwards would find a stale
    // cached result if the change did not invalidate it.
    const TextLayout before = Lay(engine, "Tap to play", 0, FontRole::A);
    engine.SetFontFiles(0, FontRole::A, {"/nonexistent/font.ttf", serif});
    EXPECT_EQ(engine.Fonts(0, FontRole::A).primary()->path(), serif);
    const TextLayout after = Lay(engine, "Tap to play", 0, FontRole::A);
    EXPECT_NE(after.size.x, before.size.x);  // laid out again in the serif, not taken from the cache
    EXPECT_EQ(engine.Fonts(0, FontRole::B).primary()->family(), "Noto Sans");  // other lists untouched
    // An empty list drops the named files and brings the default font back.
    engine.SetFontFiles(0, FontRole::A, {});
    EXPECT_EQ(engine.Fonts(0, FontRole::A).primary()->family(), "Noto Sans");
}

TEST(TextFonts, TheAtlasGetsInkForARenderedString) {
    TextEngine engine;
    const TextLayout out = Lay(engine, "Rushline 1234567", 0, FontRole::A);
    // Eight letters and seven digits; the space yields no quad.
    ASSERT_EQ(out.glyphs.size(), 15u);
    ASSERT_GE(engine.atlas().pageCount(), 1);
    for (const GlyphQuad& q : out.glyphs) {
        ASSERT_NE(q.texture, nullptr);
        EXPECT_EQ(q.texture->format(), Texture::Format::R8);
        EXPECT_GT(q.texture->version(), 1u);  // marked dirty after the glyphs went in
        const int w = q.texture->width();
        // Adding 0.5 before the cast rounds to the nearest texel, so a product of 9.9999 gives 10
        // rather than 9. The width scales both axes, which relies on square pages.
        const int x0 = static_cast<int>(q.uv.x * w + 0.5f), y0 = static_cast<int>(q.uv.y * w + 0.5f);
        const int x1 = static_cast<int>(q.uv.z * w + 0.5f), y1 = static_cast<int>(q.uv.w * w + 0.5f);
        // Equal sizes in texels and layout pixels mean the glyph is drawn one to one, without
        // resampling.
        EXPECT_EQ(x1 - x0, static_cast<int>(q.rect.z - q.rect.x));
        EXPECT_EQ(y1 - y0, static_cast<int>(q.rect.w - q.rect.y));
        long ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += q.texture->pixels()[static_cast<size_t>(y) * w + x];
        EXPECT_GT(ink, 0) << "glyph from byte " << q.sourceIndex;
    }
}

TEST(TextFonts, AFullAtlasRefusesGlyphsUntilCleared) {
    TextEngine engine;
    Font* font = engine.Fonts(0, FontRole::A).primary();
    ASSERT_NE(font, nullptr);
    GlyphAtlas atlas(64, 1);
    uint32_t glyph = 1;
    int packed = 0;
    for (; glyph < 400; ++glyph) {
        // Find packs a glyph on first request and returns null once there is no room, which ends
        // the loop with glyph holding the refused id.
        const GlyphAtlas::Entry* e = atlas.Find(*font, glyph, 20);
        if (!e) break;
        if (e->page >= 0) ++packed;
    }
    ASSERT_LT(glyph, 400u) << "a 64x64 page cannot hold 400 glyphs";
    EXPECT_GT(packed, 4);
    const uint64_t generation = atlas.generation();
    atlas.Clear();
    EXPECT_NE(atlas.generation(), generation);
    // The very glyph that was refused must fit now, which shows that clearing gave the space back.
    EXPECT_NE(atlas.Find(*font, glyph, 20), nullptr);
    for (uint8_t p : atlas.page(0)->pixels())
        if (p) return;  // the new glyph is the only ink
    ADD_FAILURE() << "no ink after clearing and packing again";
}

}  // namespace
}  // namespace rl
