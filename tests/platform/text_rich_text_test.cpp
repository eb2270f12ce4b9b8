/*
 * Checks the parser that turns marked-up UTF-8 into code points, each with a colour and the byte
 * offset it came from. Parse fills three parallel arrays in an Output, and Plain flattens the code
 * points to a string that can be compared with the expected text. ParseColor is also tested by
 * itself, for the values it accepts and for leaving its output alone when it refuses one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/rich_text.h"

namespace rl {
namespace {

// Code points outside ASCII become one '?' each, so the string keeps one byte per parsed character
// and positions in it match the arrays.
std::string Plain(const RichText::Output& out) {
    std::string s;
    for (char32_t c : out.chars) {
        if (c < 0x80)
            s += static_cast<char>(c);
        else
            s += '?';
    }
    return s;
}

TEST(TextRichText, TagsAreTakenOutAndLineBreaksUnified) {
    struct Case {
        const char* text;
        bool richText;
        const char* plain;
    };
    const Case cases[] = {
        {"free <color=orange>KEYS</color>.", true, "free KEYS."},
        {"<color=#FF000080>a</color><color=\"Lime\">b</color>", true, "ab"},
        {"unclosed <color=red>tail", true, "unclosed tail"},
        {"stray</color> close", true, "stray close"},
        {"<color=nonsense>x</color>y", true, "xy"},
        {"<b>bold</b> <color=red", true, "<b>bold</b> <color=red"},  // not colour tags: shown as written
        {"<color=red>x</color>", false, "<color=red>x</color>"},
        {"COMPETITOR\n(Need to reset)", true, "COMPETITOR\n(Need to reset)"},
        {"Double tap to\\nuse", true, "Double tap to\nuse"},
        {"a\\nb <color=red>", false, "a\\nb <color=red>"},  // a typed name is shown as written
        {"a\r\nb\rc", true, "a\nb\nc"},
        {"tab\there\x01", true, "tab here"},
    };
    // Shared by all cases on purpose: Parse must discard the previous result, or text from an
    // earlier case would show up in the next.
    RichText::Output out;
    for (const Case& c : cases) {
        RichText::Parse(c.text, c.richText, glm::vec4(1.0f), out);
        EXPECT_EQ(Plain(out), c.plain) << c.text;
        ASSERT_EQ(out.source.size(), out.chars.size());
        ASSERT_EQ(out.colors.size(), out.chars.size());
    }
}

TEST(TextRichText, ColoursGoToTheTaggedCharactersAndNest) {
    RichText::Output out;
    const glm::vec4 base{0.2f, 0.3f, 0.4f, 0.5f};
    const std::string text = "a<color=green>b<color=#0000FF>c</color>d</color>e";
    RichText::Parse(text, true, base, out);
    ASSERT_EQ(Plain(out), "abcde");
    // The name "green" is a softer shade here, while "lime" is the pure one. The tag's alpha of 1
    // times the base's 0.5 gives 0.5.
    const glm::vec4 green{0x3e / 255.0f, 0xe0 / 255.0f, 0x5a / 255.0f, 0.5f};  // tag alpha times the base alpha
    const glm::vec4 blue{0.0f, 0.0f, 1.0f, 0.5f};
    EXPECT_EQ(out.colors[0], base);
    EXPECT_EQ(out.colors[1], green);
    EXPECT_EQ(out.colors[2], blue);
    // Closing the inner tag returns to the enclosing colour, not to the base; only the second
    // close does that.
    EXPECT_EQ(out.colors[3], green);
    EXPECT_EQ(out.colors[4], base);
    // Offsets count bytes of the original text, tags included: 'b' is character 1 of the output
    // but byte 14 of the input, after "a" and the 13 bytes of the opening tag.
    EXPECT_EQ(out.source[1], text.find('b'));
    EXPECT_EQ(out.source[4], text.rfind('e'));
}

// Names match in any letter case. Hex values need 3, 4, 6 or 8 digits, and in the short forms each
// digit is doubled: "#f80" reads as ff, 88, 00, and 0x88 is 136.
TEST(TextRichText, ColourValues) {
    struct Case {
        const char* value;
        bool ok;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"red", true, {1, 0, 0, 1}},
        {"ORANGE", true, {1, 165 / 255.0f, 0, 1}},
        {"lime", true, {0, 1, 0, 1}},
        {"grey", true, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"gray", true, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"#f80", true, {1, 136 / 255.0f, 0, 1}},
        {"#f808", true, {1, 136 / 255.0f, 0, 136 / 255.0f}},
        {"#00FF00", true, {0, 1, 0, 1}},
        {"#00ff0040", true, {0, 1, 0, 64 / 255.0f}},
        {"#12", false, {}},
        {"#GGGGGG", false, {}},
        {"#1234567", false, {}},
        {"rainbow", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starts at a value no colour has, so a refused string that still wrote to the output
        // would be noticed.
        glm::vec4 color{9.0f};
        EXPECT_EQ(RichText::ParseColor(c.value, color), c.ok) << c.value;
        if (c.ok) {
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(color[k], c.color[k], 1e-6f) << c.value;
        } else {
            EXPECT_EQ(color, glm::vec4(9.0f)) << c.value;
        }
    }
}

TEST(TextRichText, InvalidUtf8ReadsAsReplacementCharacters) {
    RichText::Output out;
    RichText::Parse("a\xC3(b\xE2\x82", true, glm::vec4(1.0f), out);  // a truncated and a cut-off sequence
    // The byte C3 needs a continuation byte, and '(' is not one, so C3 alone is replaced and '('
    // survives. The final E2 82 lacks its third byte, and each of the two gives its own
    // replacement, which makes six.
    ASSERT_EQ(out.chars.size(), 6u);
    EXPECT_EQ(out.chars[0], U'a');
    EXPECT_EQ(out.chars[1], U'\uFFFD');
    EXPECT_EQ(out.chars[2], U'(');
    EXPECT_EQ(out.chars[3], U'b');
    EXPECT_EQ(out.chars[4], U'\uFFFD');
    EXPECT_EQ(out.chars[5], U'\uFFFD');
}

}  // namespace
}  // namespace rl
