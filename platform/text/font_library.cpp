/*
 * Finds fonts through fontconfig and opens them as shared Font objects. Match() picks the face
 * that covers a sample text best, BuildChain() puts it behind the named files, and FindCovering()
 * later serves single characters a chain lacks. All of them end in OpenFile(), which keeps one
 * Font per file, face index and boldness, so several chains can hold the same pointer. Chains
 * refer back to the library and its fonts, so it must outlive them.
 */
#include "platform/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "platform/debug/log.h"
#include "platform/text/font.h"

namespace rl {

namespace {

// Basic Latin letters and digits: every language's texts mix them in (numbers, the game's name).
constexpr std::u32string_view kLatinBasics = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Returns -1 when the font lists no character set, which keeps it from passing as a full match
// even for an empty sample, where the wanted count is 0.
int CountCovered(FcPattern* font, std::u32string_view chars) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return -1;
    int n = 0;
    for (char32_t c : chars) n += FcCharSetHasChar(cs, c) ? 1 : 0;
    return n;
}

void AddUnique(std::vector<Font*>& fonts, Font* f) {
    if (f && std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
}

}  // namespace

const std::vector<std::string>& FontLibrary::ExtraFontFiles() {
    // The copy of Droid Sans Fallback that fontconfig lists lacks Hangul; this one has it.
    static const std::vector<std::string> files = {"/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf"};
    return files;
}

// The two halves fail separately: without FreeType OpenFile() can open nothing new, and without a
// configuration Match() and FindCovering() return null while named files still work.
FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&freetype_) != 0) {
        freetype_ = nullptr;
        Log::Error("text: FreeType could not start; no text will be drawn");
    }
    config_ = FcInitLoadConfigAndFonts();
    if (!config_) {
        Log::Error("text: fontconfig has no configuration; only named font files can be used");
        return;
    }
    std::error_code ec;
    for (const std::string& file : ExtraFontFiles())
        if (std::filesystem::exists(file, ec))
            FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str()));
}

FontLibrary::~FontLibrary() {
    // Fonts go first, because each one releases its FreeType face and needs the FreeType library
    // alive for that.
    fonts_.clear();
    if (freetype_) FT_Done_FreeType(freetype_);
    if (config_) FcConfigDestroy(config_);
}

Font* FontLibrary::OpenFile(const std::string& path, int faceIndex, bool embolden) {
    for (const auto& f : fonts_)
        if (f->path() == path && f->faceIndex() == faceIndex && f->emboldened() == embolden) return f.get();
    // Boldness is left out of the key, since a file that cannot be read fails either way.
    // Remembering the failure also limits the warning to one per file and face.
    const std::string key = path + '#' + std::to_string(faceIndex);
    if (!freetype_ || std::find(failed_.begin(), failed_.end(), key) != failed_.end()) return nullptr;
    // The id is the position the font is about to take; fonts are only appended until the
    // destructor, so it stays valid.
    std::unique_ptr<Font> font = Font::Open(freetype_, path, faceIndex, embolden, static_cast<uint16_t>(fonts_.size()));
    if (!font) {
        Log::Warning("text: cannot read font file " + key);
        failed_.push_back(key);
        return nullptr;
    }
    fonts_.push_back(std::move(font));
    return fonts_.back().get();
}

// The caller destroys the returned pattern. Families are added in order of preference, and an
// empty `chars` leaves the character set out of the request.
FcPattern* FontLibrary::NewPattern(const FontQuery& query, std::u32string_view chars) {
    FcPattern* p = FcPatternCreate();
    for (const std::string& family : query.families)
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(p, FC_WEIGHT, query.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(p, FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    if (!query.lang.empty()) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(query.lang.c_str()));
    if (!chars.empty()) {
        // Matching by language alone picks Latin-only fonts for some CJK languages; the characters decide.
        FcCharSet* cs = FcCharSetCreate();
        for (char32_t c : chars) FcCharSetAddChar(cs, c);
        FcPatternAddCharSet(p, FC_CHARSET, cs);
        // The pattern holds on to the set itself, so only this function's reference is dropped.
        FcCharSetDestroy(cs);
    }
    // FcFontSort expects a pattern that has been through both substitutions, the configured rules
    // first and then the defaults.
    FcConfigSubstitute(config_, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    return p;
}

Font* FontLibrary::OpenListed(const FontQuery& query, FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return nullptr;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // Stands when the pattern names no weight. In a bold query a regular face, 80, lies below
    // demibold, 180, and is thickened; a bold one, 200, is left alone.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    // Display texts are bold in every script; a script whose font has no bold face gets a synthetic one.
    const bool embolden = query.bold && weight < FC_WEIGHT_DEMIBOLD;
    // The upper bits of fontconfig's index select a named instance of a variable font; only the
    // face number is kept.
    return OpenFile(reinterpret_cast<const char*>(file), index & 0xFFFF, embolden);
}

Font* FontLibrary::Match(const FontQuery& query, std::u32string_view chars) {
    if (!config_) return nullptr;
    FcPattern* pattern = NewPattern(query, chars);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the list untrimmed, so fonts that add no new characters over earlier ones stay
    // candidates.
    FcFontSet* set = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!set) return nullptr;

    Font* found = nullptr;
    const int want = static_cast<int>(chars.size());
    for (int i = 0; i < set->nfont && !found; ++i)
        if (CountCovered(set->fonts[i], chars) == want) found = OpenListed(query, set->fonts[i]);
    // No font has them all: the one with the most, earliest in fontconfig's order on a tie.
    std::vector<bool> tried(static_cast<size_t>(set->nfont), false);
    // With counts 3, 4, 4 for a sample of five, the second font is tried first, then the third,
    // then the first. Each round marks one font as tried, so the loop ends; fonts covering nothing
    // are never picked, as a count must exceed 0.
    while (!found) {
        int best = -1, bestCount = 0;
        for (int i = 0; i < set->nfont; ++i) {
            const int n = tried[i] ? -1 : CountCovered(set->fonts[i], chars);
            if (n > bestCount) best = i, bestCount = n;
        }
        if (best < 0) break;
        tried[best] = true;
        found = OpenListed(query, set->fonts[best]);
    }
    FcFontSetDestroy(set);
    return found;
}

std::unique_ptr<FontChain> FontLibrary::BuildChain(const FontQuery& query, std::u32string_view sample,
                                                   const std::vector<std::string>& files) {
    std::vector<Font*> fonts;
    // Named files come before the match and so win for every character they have.
    for (const std::string& file : files) AddUnique(fonts, OpenFile(file, 0, false));
    AddUnique(fonts, Match(query, sample));
    // The fonts are judged together: letters may come from one and digits from another.
    const bool hasLatin = std::all_of(kLatinBasics.begin(), kLatinBasics.end(), [&](char32_t c) {
        return std::any_of(fonts.begin(), fonts.end(), [c](Font* f) { return f->Covers(c); });
    });
    if (!hasLatin) AddUnique(fonts, Match(FontQuery{{"Noto Sans"}, query.bold, "en"}, kLatinBasics));
    return std::make_unique<FontChain>(*this, query, std::move(fonts));
}

// `sorted` belongs to the calling chain. The first call fills it with a ranking for the query
// alone, without the character, so later calls can reuse it for other characters.
Font* FontLibrary::FindCovering(const FontQuery& query, char32_t c, FcFontSet*& sorted) {
    if (!config_) return nullptr;
    if (!sorted) {
        FcPattern* pattern = NewPattern(query, {});
        FcResult result = FcResultNoMatch;
        sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        if (!sorted) return nullptr;
    }
    for (int i = 0; i < sorted->nfont; ++i) {
        FcCharSet* cs = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch || !cs) continue;
        if (!FcCharSetHasChar(cs, c)) continue;
        // fontconfig's character set only preselects; the opened font's own character map decides,
        // and on a mismatch the search goes on.
        if (Font* f = OpenListed(query, sorted->fonts[i]); f && f->Covers(c)) return f;
    }
    return nullptr;
}

void FontLibrary::DestroySorted(FcFontSet* sorted) {
    // Null is the normal case for a chain that never had to search.
    if (sorted) FcFontSetDestroy(sorted);
}

}  // namespace rl
