#pragma once
// Finds and opens fonts: fontconfig for matching (its system configuration plus kExtraFontFiles),
// FreeType and HarfBuzz for reading. Owns every Font it opens; they live as long as the library.
// Game thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font_chain.h"

struct _FcConfig;
struct _FcPattern;
struct _FcFontSet;
struct FT_LibraryRec_;

namespace rl {

class Font;

class FontLibrary {
public:
    // Font files fontconfig's system configuration does not list but the game relies on (the Droid
    // fallback with Hangul); added when present.
    static const std::vector<std::string>& ExtraFontFiles();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font in face `faceIndex` of a file; opened once and shared. Null when unreadable (logged once).
    Font* OpenFile(const std::string& path, int faceIndex = 0, bool embolden = false);
    // The installed font fontconfig ranks first for `query` among those with every character of `chars`
    // (the characters go into the pattern); without a full match, the one covering most. Null when none.
    Font* Match(const FontQuery& query, std::u32string_view chars);
    // A chain: `files` first (a setting may name them), then Match(query, sample), then a Latin font
    // when those lack basic Latin letters or digits.
    std::unique_ptr<FontChain> BuildChain(const FontQuery& query, std::u32string_view sample,
                                          const std::vector<std::string>& files);

    // For FontChain: the first font in `sorted` (made here when null) that has `c`; null when none.
    Font* FindCovering(const FontQuery& query, char32_t c, _FcFontSet*& sorted);
    static void DestroySorted(_FcFontSet* sorted);

private:
    _FcPattern* NewPattern(const FontQuery& query, std::u32string_view chars);
    // Opens a font fontconfig listed, emboldened when the query asks for bold and the face is not.
    Font* OpenListed(const FontQuery& query, _FcPattern* font);

    _FcConfig* config_ = nullptr;
    FT_LibraryRec_* freetype_ = nullptr;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::vector<std::string> failed_;  // files that could not be opened, reported once
};

}  // namespace rl
