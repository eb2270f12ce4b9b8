#pragma once
// The fonts one language and role draws with, in order: each character is drawn with the first font
// that has it; characters none of them has are looked up through fontconfig (by this chain's query,
// the character added to the pattern) and the font found joins the chain. Built by FontLibrary; the
// Font pointers belong to the library. Game thread only.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _FcFontSet;

namespace rl {

class Font;
class FontLibrary;

// What fontconfig is asked for: preferred families in order, weight and a language tag ("ar", "zh-cn").
struct FontQuery {
    std::vector<std::string> families;
    bool bold = false;
    std::string lang;
};

class FontChain {
public:
    FontChain(FontLibrary& library, FontQuery query, std::vector<Font*> fonts);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The font to draw `c` with; null when no installed font has it. Allocates only for a new miss.
    Font* FontFor(char32_t c);
    // The first font: its metrics set the line height; it draws the missing-glyph box.
    Font* primary() const { return fonts_.empty() ? nullptr : fonts_.front(); }
    // Every font the chain holds so far, primary first.
    const std::vector<Font*>& fonts() const { return fonts_; }
    const FontQuery& query() const { return query_; }

private:
    FontLibrary& library_;
    FontQuery query_;
    std::vector<Font*> fonts_;
    std::unordered_map<char32_t, Font*> fallback_;  // characters looked up through fontconfig
    _FcFontSet* sorted_ = nullptr;                  // fontconfig's ranking for the query, made on first miss
};

}  // namespace rl
