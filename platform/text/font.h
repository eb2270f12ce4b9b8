#pragma once
// One face of one font file, ready for shaping (HarfBuzz, in font units) and rasterising (FreeType,
// at a pixel size). Created and owned by FontLibrary; a Font* stays valid as long as its library.
// Game thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace rl {

// A rasterised glyph: coverage rows top first, placed relative to the pen on the baseline (y up).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // from the pen to the bitmap's left column / top row, pixels
    std::vector<uint8_t> pixels;
};

class Font {
public:
    // Opens face `faceIndex` of the file; null when FreeType or HarfBuzz cannot read it.
    // `embolden` thickens outlines when rasterising (a bold look from a regular-only face).
    static std::unique_ptr<Font> Open(FT_LibraryRec_* library, const std::string& path, int faceIndex, bool embolden,
                                      uint16_t id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    uint16_t id() const { return id_; }  // index in its library, stable
    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    const std::string& family() const { return family_; }
    const std::string& style() const { return style_; }
    bool emboldened() const { return embolden_; }

    // True when the font's character map has a glyph for the character.
    bool Covers(char32_t c) const;
    // Vertical metrics in ems (multiply by the pixel size): ascender up, descender down (positive), gap.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineGap() const { return lineGap_; }
    // Font units per em: HarfBuzz positions of hbFont() are in these units.
    int unitsPerEm() const { return upem_; }
    // Extra advance, in pixels, the synthetic bold adds to every glyph at this size.
    float EmboldenAdvance(int pixelSize) const { return embolden_ ? pixelSize / 24.0f : 0.0f; }
    hb_font_t* hbFont() const { return hbFont_; }

    // Renders glyph `glyph` at `pixelSize` into `out` (reusing its buffer). False when FreeType fails.
    bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out);

private:
    Font() = default;

    uint16_t id_ = 0;
    std::string path_, family_, style_;
    int faceIndex_ = 0;
    bool embolden_ = false;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    int upem_ = 1000;
    int currentPixelSize_ = 0;
    float ascender_ = 0.8f, descender_ = 0.2f, lineGap_ = 0.0f;
};

}  // namespace rl
