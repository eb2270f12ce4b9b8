#pragma once
// Lays out game texts: rich-text colours, line breaks and word wrap, HarfBuzz shaping with a font
// fallback chain per language and role, FriBidi reordering (Arabic reads right to left), and glyph
// quads from a shared FreeType atlas. Fonts come from fontconfig per language unless SetFontFiles
// names files. Repeated requests are answered from a cache without allocating. Game thread only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/font_chain.h"
#include "platform/text/font_library.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace rl {

class TextEngine {
public:
    // The game's languages, in table order: 0 English, 1 Russian, 2 French, 3 German, 4 Spanish,
    // 5 Portuguese, 6 Arabic, 7 Japanese, 8 Korean, 9 Chinese (simplified), 10 Vietnamese.
    static constexpr int kLanguageCount = 11;
    static constexpr int kArabic = 6;

    // The engine the UI draws with, made on first use and kept for the whole run (its atlas pages
    // must outlive every frame that drew them).
    static TextEngine& Get();

    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Lays out `request` into `out`, reusing out's buffers. An out-of-range language reads as English.
    // When the atlas fills up it is cleared: a layout kept across frames must be made again once
    // out.atlasGeneration differs from atlas().generation().
    void Layout(const TextRequest& request, TextLayout& out);

    // The caret stops of `request`'s text read as one line (line breaks take no room, wrap and
    // alignment are ignored), one per character and one after the last, in the text's order: each
    // x is the sum of the shaped advances before it, spaces included. A cluster of several
    // characters (a ligature, a base and its marks) shares its advance evenly among them. Right-
    // to-left runs are not mirrored. Not cached: for editing, not for every frame.
    void CaretStops(const TextRequest& request, std::vector<CaretStop>& out);

    // The files a language's role draws with, tried in order before the fonts fontconfig finds for
    // it; empty goes back to fontconfig alone. Unreadable files are skipped (logged).
    void SetFontFiles(int language, FontRole role, std::vector<std::string> paths);
    // The fallback chain of a language's font list A or B, built on first use.
    FontChain& Fonts(int language, FontRole role);

    FontLibrary& library() { return library_; }
    GlyphAtlas& atlas() { return atlas_; }
    // Forgets the cached layouts (the atlas keeps its glyphs).
    void ClearCache();

private:
    struct Scratch;
    struct CacheEntry;

    bool LayoutUncached(const TextRequest& request, int language, int pixelSize, TextLayout& out);
    void ShapeParagraph(FontChain& chain, int language, int pixelSize, size_t start, size_t end, TextLayout& out);
    void BreakLines(size_t start, size_t end, float maxWidth);
    bool EmitLine(size_t lineIndex, int language, int pixelSize, float x, float baseline, TextLayout& out);
    CacheEntry* FindCached(const TextRequest& request, int language, int pixelSize, uint64_t hash);
    void StoreCached(const TextRequest& request, int language, int pixelSize, uint64_t hash, const TextLayout& out);

    FontLibrary library_;
    GlyphAtlas atlas_;
    std::array<std::array<std::unique_ptr<FontChain>, 2>, kLanguageCount> chains_;
    std::array<std::array<std::vector<std::string>, 2>, kLanguageCount> files_;
    std::unique_ptr<Scratch> s_;
    std::vector<CacheEntry> cache_;
    uint64_t cacheClock_ = 0;
    uint64_t cacheAtlasGeneration_ = 0;
};

}  // namespace rl
