#pragma once
// What TextEngine::Layout takes and gives: a request (UTF-8 text, size, font role, language, rect,
// alignment) and the laid-out glyph quads in pixels relative to the text rect (top-left origin, y down).
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace rl {

class Texture;

// Which of a language's two font lists: A for display texts (titles, buttons, labels), B for body texts.
enum class FontRole : uint8_t { A, B };
enum class TextAlignH : uint8_t { Left, Center, Right };
enum class TextAlignV : uint8_t { Top, Middle, Bottom };

struct TextRequest {
    std::string_view text;   // UTF-8; colour tags and line breaks as RichText reads them. Not kept.
    float fontSize = 24.0f;  // pixels per em, rounded to whole pixels (1 to 256)
    FontRole role = FontRole::A;
    int language = 0;          // index in the game's eleven-language order (0 English ... 10 Vietnamese)
    glm::vec2 rectSize{0.0f};  // the text rect, pixels; alignment is inside it
    bool wrap = true;          // break lines to fit rectSize.x (when it is > 0)
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    float lineSpacing = 1.0f;  // multiple of the primary font's line height
    glm::vec4 color{1.0f};     // base colour, straight alpha; colour tags replace its rgb
    bool richText = true;      // false: tags are shown as written
    bool measureOnly = false;  // only size, lines and broken words: no glyphs, nothing rasterised
};

// One glyph to draw: a quad of an atlas page. Glyphs without ink (spaces) get none.
struct GlyphQuad {
    glm::vec4 rect{0.0f};  // x0, y0, x1, y1 in pixels from the text rect's top-left, y down
    glm::vec4 uv{0.0f};    // u0, v0, u1, v1 in the page; v = 0 at its top row
    glm::vec4 color{1.0f};
    Texture* texture = nullptr;  // R8 atlas page, owned by the TextEngine
    uint32_t sourceIndex = 0;    // byte offset in the request's text of the first character it draws
    uint32_t glyphId = 0;        // glyph index in its font; 0 is the missing-glyph box
    uint16_t line = 0;           // 0-based line, top first
};

// Where a caret can stand in a one-line text: before the character starting at byte `byte` of the
// request's text (the text's size: after its last character), `x` pixels from the line's start.
struct CaretStop {
    uint32_t byte = 0;
    float x = 0.0f;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;  // in visual order, line by line (left to right within a line)
    glm::vec2 position{0.0f};       // top-left of the laid-out block inside the rect, pixels
    glm::vec2 size{0.0f};           // width of the widest line; height from the first line's top to the last's bottom
    int lineCount = 0;
    int missingGlyphs = 0;         // glyphs no font of the language's chain could draw (drawn as boxes)
    int brokenWords = 0;           // line breaks inside a word (the word alone was wider than the line)
    uint64_t atlasGeneration = 0;  // the quads' uv are valid while the atlas keeps this generation
};

}  // namespace rl
