/*
 * Loads a font face twice, into FreeType for drawing and into HarfBuzz for metrics and character
 * lookup, and turns glyphs into grey coverage bitmaps. Open() returns a Font holding both handles,
 * or releases what it had and returns null. The FreeType face remembers its pixel size between
 * Rasterize() calls, so consecutive glyphs of one size skip the resize.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb.h>

#include <cstring>

namespace rl {

std::unique_ptr<Font> Font::Open(FT_LibraryRec_* library, const std::string& path, int faceIndex, bool embolden,
                                 uint16_t id) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), faceIndex, &face) != 0 || !face) return nullptr;
    // Bitmap-only faces are refused, because Rasterize() needs outlines it can scale to the
    // requested size.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        FT_Done_Face(face);
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // The face keeps its own reference to the blob, and the font one to the face, so the
    // destructor has only hbFont_ to release.
    hb_blob_destroy(blob);
    hb_font_t* hbFont = hb_font_create(hbFace);  // OpenType functions, scale = units per em
    hb_face_destroy(hbFace);

    std::unique_ptr<Font> font(new Font());
    font->id_ = id;
    font->path_ = path;
    font->faceIndex_ = faceIndex;
    font->embolden_ = embolden;
    font->face_ = face;
    font->hbFont_ = hbFont;
    font->family_ = face->family_name ? face->family_name : "";
    font->style_ = face->style_name ? face->style_name : "";
    font->upem_ = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    hb_font_set_scale(hbFont, font->upem_, font->upem_);

    hb_font_extents_t ext{};
    if (hb_font_get_h_extents(hbFont, &ext) && ext.ascender > 0) {
        // HarfBuzz gives the descender as negative below the baseline, hence the sign change: at
        // 1000 units per em, 900 and -250 become 0.9 and 0.25. Without usable extents the defaults
        // from the header stay.
        const float em = static_cast<float>(font->upem_);
        font->ascender_ = ext.ascender / em;
        font->descender_ = -ext.descender / em;
        font->lineGap_ = ext.line_gap / em;
    }
    return font;
}

Font::~Font() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (face_) FT_Done_Face(face_);
}

bool Font::Covers(char32_t c) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the missing-glyph box, so a mapping to it does not count.
    return hb_font_get_nominal_glyph(hbFont_, c, &glyph) && glyph != 0;
}

bool Font::Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) {
    if (pixelSize != currentPixelSize_) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        currentPixelSize_ = pixelSize;
    }
    // Light hinting snaps only vertically, so the bitmaps agree with HarfBuzz's unhinted advances.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    // Has to happen before rendering, while the slot still holds an outline.
    if (embolden_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;

    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        out.width = out.height = 0;  // the outline path always renders grey; anything else draws nothing
        return true;
    }
    for (int y = 0; y < out.height; ++y) {
        // Rows in FreeType's buffer are `pitch` bytes apart, which may exceed the width; the
        // output is packed without gaps.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width, row, static_cast<size_t>(out.width));
    }
    return true;
}

}  // namespace rl
