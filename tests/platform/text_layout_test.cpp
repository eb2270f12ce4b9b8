#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/text/text_engine.h"

namespace rl {
namespace {

TextEngine& Engine() {
    static TextEngine engine;
    return engine;
}

TextLayout Lay(std::string_view text, float width = 0.0f, int language = 0, FontRole role = FontRole::A) {
    TextRequest r;
    r.text = text;
    r.fontSize = 24.0f;
    r.role = role;
    r.language = language;
    r.rectSize = {width, 0.0f};
    TextLayout out;
    Engine().Layout(r, out);
    return out;
}

// The characters of the text each line draws, rebuilt from the glyphs' source offsets.
std::vector<std::string> LineTexts(const TextLayout& layout, std::string_view text) {
    std::vector<std::string> lines(static_cast<size_t>(layout.lineCount));
    std::vector<std::set<uint32_t>> seen(lines.size());
    for (const GlyphQuad& q : layout.glyphs) seen[q.line].insert(q.sourceIndex);
    for (size_t k = 0; k < lines.size(); ++k)
        for (uint32_t at : seen[k]) lines[k] += text[at];
    return lines;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    const std::string text = "Share this game with your friends on your page to unlock a hero for free.";
    const TextLayout one = Lay(text);
    ASSERT_EQ(one.lineCount, 1);
    ASSERT_GT(one.size.x, 200.0f);

    const float width = 200.0f;
    const TextLayout wrapped = Lay(text, width);
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_EQ(wrapped.brokenWords, 0);
    EXPECT_LE(wrapped.size.x, width);
    for (const GlyphQuad& q : wrapped.glyphs) EXPECT_LE(q.rect.z, width + 2.0f);  // ink may overhang a pixel

    // Every line starts a word and ends one: no word is split, no letter lost.
    const std::vector<std::string> lines = LineTexts(wrapped, text);
    std::string joined;
    for (const std::string& l : lines) joined += l;
    std::string letters;
    for (char c : text)
        if (c != ' ') letters += c;
    EXPECT_EQ(joined, letters);
    size_t at = 0;
    for (const std::string& l : lines) {
        const size_t pos = text.find(l.substr(0, 3), at);
        ASSERT_NE(pos, std::string::npos);
        EXPECT_TRUE(pos == 0 || text[pos - 1] == ' ') << l;
        at = pos + 1;
    }

    // Lines go down the rect, one line height apart.
    float y0 = 0, y1 = 0;
    for (const GlyphQuad& q : wrapped.glyphs) {
        if (q.line == 0) y0 = std::max(y0, q.rect.w);
        if (q.line == 1) y1 = std::max(y1, q.rect.w);
    }
    EXPECT_GT(y1 - y0, 24.0f);
    EXPECT_LT(y1 - y0, 24.0f * 1.6f);

    TextRequest noWrap;
    noWrap.text = text;
    noWrap.rectSize = {width, 0};
    noWrap.wrap = false;
    TextLayout out;
    Engine().Layout(noWrap, out);
    EXPECT_EQ(out.lineCount, 1);
}

TEST(TextLayout, WordsWiderThanTheLineAndCjkBreakBetweenCharacters) {
    const TextLayout word = Lay("SCOREBOOSTER", 60.0f);
    EXPECT_GE(word.lineCount, 2);
    EXPECT_EQ(word.brokenWords, word.lineCount - 1);  // every break is inside the word
    EXPECT_EQ(word.glyphs.size(), 12u);  // nothing dropped
    for (const GlyphQuad& q : word.glyphs) EXPECT_LE(q.rect.z, 62.0f);

    // Japanese has no spaces; a line may not start with a closing mark such as "。" or "、".
    const std::string ja = "タップしてプレイ、コインを集めよう。ハイスコアを目指そう。";
    const TextLayout wrapped = Lay(ja, 100.0f, 7);
    EXPECT_GE(wrapped.lineCount, 4);
    EXPECT_EQ(wrapped.missingGlyphs, 0);
    EXPECT_EQ(wrapped.brokenWords, 0);  // breaks between CJK characters are ordinary
    EXPECT_LE(wrapped.size.x, 100.0f);
    std::vector<uint32_t> firstOfLine(static_cast<size_t>(wrapped.lineCount), UINT32_MAX);
    for (const GlyphQuad& q : wrapped.glyphs) firstOfLine[q.line] = std::min(firstOfLine[q.line], q.sourceIndex);
    for (uint32_t at : firstOfLine) {
        ASSERT_NE(at, UINT32_MAX);
        EXPECT_NE(ja.compare(at, 3, "。"), 0);
        EXPECT_NE(ja.compare(at, 3, "、"), 0);
    }
}

TEST(TextLayout, ExplicitLineBreaks) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"COMPETITOR\n(Need to reset)", 2},
        {"Double tap to\\nuse <color=lime>HOVERBOARD</color>", 2},  // the escape as tables write it
        {"YOU\r\nWIN", 2},
        {"one\n\nthree", 3},
        {"trailing\n", 2},
        {"", 0},
    };
    for (const Case& c : cases) {
        const TextLayout out = Lay(c.text, 400.0f);
        EXPECT_EQ(out.lineCount, c.lines) << c.text;
        for (const GlyphQuad& q : out.glyphs) EXPECT_LT(q.line, c.lines) << c.text;
    }
    const TextLayout two = Lay("YOU\nWIN");
    const TextLayout one = Lay("YOU");
    EXPECT_GT(two.size.y, one.size.y * 1.8f);

    TextRequest spaced;
    spaced.text = "YOU\nWIN";
    spaced.lineSpacing = 2.0f;
    TextLayout wide;
    Engine().Layout(spaced, wide);
    EXPECT_NEAR(wide.size.y - one.size.y, 2.0f * (two.size.y - one.size.y), 1.0f);
}

TEST(TextLayout, RichTextColoursTheTaggedGlyphsAndDrawsNoTags) {
    const std::string text = "Click to get free <color=orange>KEYS</color> and <color=#00FF0080>more</color>.";
    TextRequest r;
    r.text = text;
    r.color = {1, 1, 1, 1};
    TextLayout out;
    Engine().Layout(r, out);
    const size_t keys = text.find("KEYS"), more = text.find("more");
    const std::string plain =
        "Clicktogetfree"
        "KEYS"
        "and"
        "more"
        ".";
    ASSERT_EQ(out.glyphs.size(), plain.size());  // one glyph per visible letter: no '<', '=', '#'
    for (const GlyphQuad& q : out.glyphs) {
        const char c = text[q.sourceIndex];
        EXPECT_TRUE(c != '<' && c != '>' && c != '=' && c != '/');
        if (q.sourceIndex >= keys && q.sourceIndex < keys + 4) {
            EXPECT_EQ(q.color, glm::vec4(1.0f, 165 / 255.0f, 0.0f, 1.0f));
        } else if (q.sourceIndex >= more && q.sourceIndex < more + 4) {
            EXPECT_NEAR(q.color.a, 128 / 255.0f, 1e-6f);
            EXPECT_EQ(q.color.g, 1.0f);
        } else {
            EXPECT_EQ(q.color, glm::vec4(1.0f)) << c;
        }
    }
    // Tags take no room: the coloured text is as wide as the plain one.
    const TextLayout bare = Lay("Click to get free KEYS and more.");
    EXPECT_FLOAT_EQ(out.size.x, bare.size.x);
}

TEST(TextLayout, AlignsInsideTheRect) {
    struct Case {
        TextAlignH h;
        TextAlignV v;
    };
    const Case cases[] = {{TextAlignH::Left, TextAlignV::Top},
                          {TextAlignH::Center, TextAlignV::Middle},
                          {TextAlignH::Right, TextAlignV::Bottom}};
    const glm::vec2 rect{300.0f, 200.0f};
    for (const Case& c : cases) {
        TextRequest r;
        r.text = "Tap to play\nOK";
        r.rectSize = rect;
        r.alignH = c.h;
        r.alignV = c.v;
        TextLayout out;
        Engine().Layout(r, out);
        const float expectX = c.h == TextAlignH::Left     ? 0.0f
                              : c.h == TextAlignH::Center ? (rect.x - out.size.x) / 2
                                                          : rect.x - out.size.x;
        const float expectY = c.v == TextAlignV::Top      ? 0.0f
                              : c.v == TextAlignV::Middle ? (rect.y - out.size.y) / 2
                                                          : rect.y - out.size.y;
        EXPECT_NEAR(out.position.x, expectX, 0.01f);
        EXPECT_NEAR(out.position.y, expectY, 0.01f);
        // The short second line sits by itself at the left, the middle or the right.
        float minX = 1e9f, maxX = -1e9f;
        for (const GlyphQuad& q : out.glyphs)
            if (q.line == 1) minX = std::min(minX, q.rect.x), maxX = std::max(maxX, q.rect.z);
        const float mid = (minX + maxX) / 2;
        if (c.h == TextAlignH::Left) {
            EXPECT_LT(minX, 4.0f);
        } else if (c.h == TextAlignH::Center) {
            EXPECT_NEAR(mid, rect.x / 2, 3.0f);
        } else {
            EXPECT_GT(maxX, rect.x - 4.0f);
        }
        for (const GlyphQuad& q : out.glyphs) {
            EXPECT_GE(q.rect.y, out.position.y - 2.0f);
            EXPECT_LE(q.rect.w, out.position.y + out.size.y + 2.0f);
        }
    }
}

TEST(TextLayout, ArabicReadsRightToLeftJoined) {
    const std::string name = "عربى";  // four letters, two bytes each
    const TextLayout word = Lay(name, 0.0f, TextEngine::kArabic);
    ASSERT_EQ(word.missingGlyphs, 0);
    ASSERT_GE(word.glyphs.size(), 3u);
    // The first letter of the word is drawn right-most, the last left-most.
    const auto byX = [](const GlyphQuad& a, const GlyphQuad& b) { return a.rect.x < b.rect.x; };
    const GlyphQuad& right = *std::max_element(word.glyphs.begin(), word.glyphs.end(), byX);
    const GlyphQuad& left = *std::min_element(word.glyphs.begin(), word.glyphs.end(), byX);
    EXPECT_EQ(right.sourceIndex, 0u);
    EXPECT_GE(left.sourceIndex, 4u);  // the last letter, or a ligature of the last two

    // Joined: inside the word the letters take other forms than when they stand alone.
    int changed = 0;
    for (const GlyphQuad& q : word.glyphs) {
        const TextLayout alone = Lay(name.substr(q.sourceIndex, 2), 0.0f, TextEngine::kArabic);
        ASSERT_EQ(alone.glyphs.size(), 1u);
        if (alone.glyphs[0].glyphId != q.glyphId) ++changed;
    }
    EXPECT_GE(changed, 2);

    // Numbers inside Arabic keep their left-to-right order; the words around them stay right to left.
    const std::string mixed = "اجمع 305 قطعة";
    const TextLayout m = Lay(mixed, 0.0f, TextEngine::kArabic);
    EXPECT_EQ(m.missingGlyphs, 0);
    const size_t digits = mixed.find("305");
    auto xOf = [&](size_t source) {
        for (const GlyphQuad& q : m.glyphs)
            if (q.sourceIndex == source) return q.rect.x;
        ADD_FAILURE() << "no glyph for byte " << source;
        return 0.0f;
    };
    EXPECT_LT(xOf(digits), xOf(digits + 1));
    EXPECT_LT(xOf(digits + 1), xOf(digits + 2));
    EXPECT_GT(xOf(0), xOf(digits + 2));       // the first word is right of the number
    EXPECT_LT(xOf(digits + 4), xOf(digits));  // the last word left of it
}

TEST(TextLayout, ArabicWrapsIntoRightToLeftLines) {
    const std::string text = "انقر للعب واجمع قطعة نقدية";
    const TextLayout one = Lay(text, 0.0f, TextEngine::kArabic);
    const TextLayout out = Lay(text, one.size.x * 0.6f, TextEngine::kArabic);
    ASSERT_GE(out.lineCount, 2);
    // The first line holds the first words; in it the first word is right-most.
    float firstX = -1e9f, maxX = -1e9f;
    for (const GlyphQuad& q : out.glyphs) {
        if (q.line != 0) continue;
        maxX = std::max(maxX, q.rect.x);
        if (q.sourceIndex == 0) firstX = q.rect.x;
    }
    EXPECT_EQ(firstX, maxX);
    for (const GlyphQuad& q : out.glyphs) {
        if (q.sourceIndex == 0) {
            EXPECT_EQ(q.line, 0);
        }
    }
}

TEST(TextLayout, RepeatedLayoutReusesTheOutput) {
    TextRequest r;
    r.text = "Gorgeous moves!\n<color=lime>Let's GO!</color>";
    r.rectSize = {200, 100};
    r.alignH = TextAlignH::Center;
    TextLayout out;
    Engine().Layout(r, out);
    const std::vector<GlyphQuad> first = out.glyphs;
    const GlyphQuad* storage = out.glyphs.data();
    const uint64_t version = out.glyphs.front().texture->version();
    for (int i = 0; i < 3; ++i) Engine().Layout(r, out);
    EXPECT_EQ(out.glyphs.data(), storage);  // same buffer, nothing reallocated
    ASSERT_EQ(out.glyphs.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(out.glyphs[i].rect, first[i].rect);
        EXPECT_EQ(out.glyphs[i].glyphId, first[i].glyphId);
    }
    EXPECT_EQ(out.glyphs.front().texture->version(), version);  // no new glyphs, no upload

    // A different request is laid out afresh.
    r.alignH = TextAlignH::Right;
    Engine().Layout(r, out);
    EXPECT_GT(out.glyphs.front().rect.x, first.front().rect.x);
}

TEST(TextLayout, MeasuringGivesTheSizeWithoutDrawing) {
    TextRequest r;
    r.text = "SCOREBOOSTER and more words";
    r.fontSize = 23.0f;  // a size no other test draws at
    r.rectSize = {90, 0};
    r.measureOnly = true;
    TextLayout measured;
    Engine().Layout(r, measured);
    EXPECT_TRUE(measured.glyphs.empty());

    // The drawn layout of the same request has the measured size, and the measurement cached just
    // before does not stand in for it.
    r.measureOnly = false;
    TextLayout drawn;
    Engine().Layout(r, drawn);
    EXPECT_FALSE(drawn.glyphs.empty());
    EXPECT_EQ(drawn.size, measured.size);
    EXPECT_EQ(drawn.lineCount, measured.lineCount);
    EXPECT_EQ(drawn.brokenWords, measured.brokenWords);
    EXPECT_GE(measured.brokenWords, 1);
}

}  // namespace
}  // namespace rl
