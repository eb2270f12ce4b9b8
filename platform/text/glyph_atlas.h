#pragma once
// Glyph bitmaps packed on shelves into a few R8 texture pages, rasterised by FreeType on first use and
// cached by font, glyph and pixel size. Pages are never freed while the atlas lives (quads point at
// them); when all are full the caller clears the atlas and lays out again. Game thread only.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"
#include "platform/text/font.h"

namespace rl {

class GlyphAtlas {
public:
    struct Entry {
        int page = -1;          // -1: the glyph has no ink (a space)
        int left = 0, top = 0;  // bitmap offset from the pen on the baseline, pixels (top is up)
        int width = 0, height = 0;
        glm::vec4 uv{0.0f};  // u0, v0, u1, v1
    };

    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

    // The cached or newly packed glyph; null when no page has room (Clear and retry).
    const Entry* Find(Font& font, uint32_t glyph, int pixelSize);
    // Forgets every glyph and blanks the pages; generation() changes, so older layouts are stale.
    void Clear();
    // MarkDirty on each page that got glyphs since the last call, so the renderer uploads it once.
    void MarkChangedPagesDirty();

    uint64_t generation() const { return generation_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const TexturePtr& page(int i) const { return pages_[static_cast<size_t>(i)].texture; }
    size_t glyphCount() const { return entries_.size(); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int nextY = 0;
        bool changed = false;
    };

    bool Pack(int w, int h, int& page, int& x, int& y);
    bool PackOnPage(Page& p, int w, int h, int& x, int& y);

    int pageSize_, maxPages_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    GlyphBitmap bitmap_;
    uint64_t generation_ = 1;
};

}  // namespace rl
