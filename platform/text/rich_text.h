#pragma once
// The markup of game texts: colour tags <color=NAME>, <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>,
// <color=#RRGGBBAA> (quotes around the value allowed, tags nest) closed by </color>, and line breaks
// written as a newline, "\r\n", "\r", U+2028, U+2029 or the two characters '\' 'n'. Anything else that
// looks like a tag is ordinary text.
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace rl {

class RichText {
public:
    // Plain characters with, for each, the byte offset in the source where it starts and its colour.
    // Reused between calls: Parse clears it but keeps the capacity.
    struct Output {
        std::vector<char32_t> chars;  // line breaks become '\n', tabs ' '; other control characters go
        std::vector<uint32_t> source;
        std::vector<glm::vec4> colors;
        std::vector<glm::vec4> stack;  // open colour tags while parsing
    };

    // Decodes UTF-8 (each invalid byte reads as U+FFFD). With `richText` the colour tags are taken out:
    // a tag's colour replaces the base colour's red, green and blue and multiplies its alpha.
    static void Parse(std::string_view text, bool richText, const glm::vec4& baseColor, Output& out);
    // A colour name (case-insensitive: red, green, blue, yellow, white, black, orange, purple, cyan,
    // magenta, grey/gray, lime, aqua, brown, darkblue, fuchsia, lightblue, maroon, navy, olive, silver,
    // teal) or #RGB/#RGBA/#RRGGBB/#RRGGBBAA. False, `color` untouched, when it is neither.
    static bool ParseColor(std::string_view value, glm::vec4& color);
};

}  // namespace rl
