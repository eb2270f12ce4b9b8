/*
 * Turns a glyph request into a rectangle on a texture page. Find answers from the map, or
 * rasterises into a reused bitmap, asks Pack for a cell, copies the pixels in and records where
 * they went. Pack tries the existing pages before it adds one, and PackOnPage does the shelf
 * search. Copying only flags the page as changed, so MarkChangedPagesDirty must run after the last
 * Find and before the pages are drawn.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace rl {

namespace {
constexpr int kPadding = 1;  // blank texels around each glyph so linear filtering never bleeds
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(64, pageSize)), maxPages_(std::max(1, maxPages)) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(Font& font, uint32_t glyph, int pixelSize) {
    // The font id sits from bit 48, the pixel size in bits 32 to 47 and the glyph index in the low
    // 32, so the fields cannot overlap while the id fits 16 bits.
    const uint64_t key =
        (static_cast<uint64_t>(font.id()) << 48) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;

    Entry e;
    // A glyph without ink, a failed rasterisation or a bitmap too big for a page skips this block
    // but is still cached with page -1, so it is not rasterised again on each call.
    if (font.Rasterize(glyph, pixelSize, bitmap_) && bitmap_.width > 0 && bitmap_.height > 0 &&
        bitmap_.width + 2 * kPadding <= pageSize_ && bitmap_.height + 2 * kPadding <= pageSize_) {
        int page = 0, x = 0, y = 0;
        // Returning before the emplace leaves the glyph uncached, so a retry after Clear packs it
        // afresh.
        if (!Pack(bitmap_.width + 2 * kPadding, bitmap_.height + 2 * kPadding, page, x, y)) return nullptr;
        x += kPadding;
        y += kPadding;
        Page& p = pages_[static_cast<size_t>(page)];
        std::vector<uint8_t>& pixels = p.texture->pixels();
        for (int row = 0; row < bitmap_.height; ++row)
            std::memcpy(pixels.data() + static_cast<size_t>(y + row) * pageSize_ + x,
                        bitmap_.pixels.data() + static_cast<size_t>(row) * bitmap_.width,
                        static_cast<size_t>(bitmap_.width));
        p.changed = true;
        const float inv = 1.0f / static_cast<float>(pageSize_);
        e.page = page;
        e.left = bitmap_.left;
        e.top = bitmap_.top;
        e.width = bitmap_.width;
        e.height = bitmap_.height;
        e.uv = {x * inv, y * inv, (x + bitmap_.width) * inv, (y + bitmap_.height) * inv};
    }
    return &entries_.emplace(key, e).first->second;
}

bool GlyphAtlas::PackOnPage(Page& p, int w, int h, int& x, int& y) {
    // Best fit among shelves no more than a third taller than the glyph, so small glyphs do not
    // waste tall shelves.
    Shelf* best = nullptr;
    // A cell 20 high accepts shelves from 20 to 28 (20 + 6 + 2).
    for (Shelf& s : p.shelves)
        if (s.height >= h && s.height <= h + h / 3 + 2 && s.x + w <= pageSize_ && (!best || s.height < best->height))
            best = &s;
    if (!best) {
        // Rounding up to a multiple of 4 lets near sizes share a shelf: 21 opens one of 24.
        const int height = std::min(pageSize_, (h + 3) & ~3);
        if (p.nextY + height > pageSize_) return false;
        p.shelves.push_back({p.nextY, height, 0});
        p.nextY += height;
        best = &p.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

bool GlyphAtlas::Pack(int w, int h, int& page, int& x, int& y) {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (PackOnPage(pages_[i], w, h, x, y)) {
            page = static_cast<int>(i);
            return true;
        }
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    Page p;
    p.texture = std::make_shared<Texture>(pageSize_, pageSize_, Texture::Format::R8);
    pages_.push_back(std::move(p));
    page = static_cast<int>(pages_.size()) - 1;
    // An empty page has room for the cell, since Find has already turned away larger ones.
    return PackOnPage(pages_.back(), w, h, x, y);
}

void GlyphAtlas::Clear() {
    // This invalidates the Entry pointers that Find has handed out.
    entries_.clear();
    for (Page& p : pages_) {
        std::fill(p.texture->pixels().begin(), p.texture->pixels().end(), uint8_t{0});
        p.shelves.clear();
        p.nextY = 0;
        p.changed = true;
    }
    ++generation_;
}

void GlyphAtlas::MarkChangedPagesDirty() {
    for (Page& p : pages_)
        if (p.changed) {
            p.texture->MarkDirty();
            p.changed = false;
        }
}

}  // namespace rl
