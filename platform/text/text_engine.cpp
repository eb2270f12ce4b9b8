/*
 * Turns a text request into positioned glyph quads, or just its measured size. Layout looks in a
 * small cache first; on a miss LayoutUncached strips the markup, shapes each paragraph, breaks it
 * into lines and, unless only measuring, emits quads through the atlas line by line. The steps
 * pass their results on in one shared Scratch, mostly indexed by character, so their order matters
 * and the next layout overwrites the data. CaretStops runs the same path in measuring mode and
 * reads the advances straight from the scratch.
 */
#include "platform/text/text_engine.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/text/font.h"
#include "platform/text/rich_text.h"

namespace rl {

namespace {

// How each language's fonts are found: preferred families (display and body differ only in weight),
// fontconfig and HarfBuzz language tags, and characters of its script that the chosen font must have
// (the language's own name among them).
struct LanguageFonts {
    std::vector<std::string> families;
    const char* fcLang;
    const char* hbLang;
    std::u32string_view sample;
};

// The language number is the row index here, as it is for the HarfBuzz languages, the font files
// and the chains, so a row must not move without the numbering moving too.
const std::array<LanguageFonts, TextEngine::kLanguageCount>& Languages() {
    static const std::array<LanguageFonts, TextEngine::kLanguageCount> table = {{
        {{"Noto Sans"}, "en", "en", U"EnglishABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {{"Noto Sans"}, "ru", "ru", U"РусскийАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
        {{"Noto Sans"}, "fr", "fr", U"FrançaisàâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»"},
        {{"Noto Sans"}, "de", "de", U"DeutscheäöüßÄÖÜ„“"},
        {{"Noto Sans"}, "es", "es", U"EspañoláéíñóúüÁÉÍÑÓÚÜ¡¿"},
        {{"Noto Sans"}, "pt", "pt", U"PortuguêsãõáâàçéêíóôúÃÕÁÂÀÇÉÊÍÓÔÚ"},
        {{"Noto Sans Arabic"}, "ar", "ar", U"عربىابتثجحخدذرزسشصضطظعغفقكلمنهويءآأؤإئة،؟٠١٢٣٤٥٦٧٨٩"},
        {{"Noto Sans CJK JP", "Droid Sans Fallback"},
         "ja",
         "ja",
         U"日本語あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんアイウエオ"
         U"タップレイー。、"},
        {{"Noto Sans CJK KR", "Droid Sans Fallback"}, "ko", "ko", U"한국어가나다라마바사아자차카타파하탭플레이게임"},
        {{"Noto Sans CJK SC", "Droid Sans Fallback"}, "zh-cn", "zh-Hans", U"中文点击开始游戏简体汉字语言设置"},
        {{"Noto Sans"}, "vi", "vi", U"Tiếng ViệtàáâãèéêìíòóôõùúýăđĩũơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹĐ"},
    }};
    return table;
}

bool IsSpace(char32_t c) {
    // U+2007 is left out because it is a non-breaking space; U+00A0 and U+202F are absent for the
    // same reason. U+200B has no width but does allow a break.
    return c == ' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F || c == 0x1680;
}

bool IsCjk(char32_t c) {
    // Hangul syllables are included, so Korean can wrap between syllables as well as at spaces.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsIn(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Characters a line may not start with (closing marks, small kana) or end with (opening marks).
constexpr std::u32string_view kNoBreakBefore =
    U")]}>,.:;!?%"
    U"、。，．・：；！？）］｝〕〉》」』】〙〗〟’”｠»ヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ々〻‐゠–〜～"
    U"…‥";
constexpr std::u32string_view kNoBreakAfter = U"([{<（［｛〔〈《「『【〘〖〝‘“｟«";

// A line may break between a and b (b starts a cluster): after spaces, after a hyphen inside a word,
// and around CJK characters, which need no spaces between words.
bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsSpace(b)) return false;  // spaces hang at the end of the line
    if (IsSpace(a)) return true;
    // A digit after the hyphen forbids the break, which keeps "-5" and "10-20" whole, while
    // "well-known" may break after its hyphen.
    const bool hyphen = (a == '-' || a == 0x2010 || a == 0x2013) && !(b >= '0' && b <= '9');
    if (!hyphen && !IsCjk(a) && !IsCjk(b)) return false;
    // The two lists are consulted only for hyphens and CJK neighbours, because spaces and ordinary
    // letters have been decided above.
    return !IsIn(kNoBreakBefore, b) && !IsIn(kNoBreakAfter, a);
}

// Han and kana shape alike, so a Japanese sentence is one run instead of one per script change.
hb_script_t RunScript(hb_script_t script) {
    return script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ? HB_SCRIPT_HAN : script;
}

bool IsMarkOrJoiner(char32_t c) {
    // The zero-width non-joiner and joiner and the two ranges of variation selectors are tested by
    // number; the other marks are recognised by their Unicode category.
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return true;
    const hb_unicode_general_category_t gc = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t FloatBits(float f) {
    // Copies the bit pattern, since a cast would convert the number. 0 and -0 hash differently
    // although they compare equal, which costs no more than a cache miss.
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

uint64_t HashRequest(const TextRequest& r, int language, int pixelSize) {
    uint64_t h = 1469598103934665603ull;
    for (char c : r.text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Each small field gets its own bits: the pixel size is at most 256, well below bit 16 where
    // the language starts. measureOnly takes part because a measured layout holds no glyphs and
    // must not answer a request to draw.
    h = Mix(h, static_cast<uint64_t>(pixelSize) | (static_cast<uint64_t>(language) << 16) |
                   (static_cast<uint64_t>(r.role) << 24) | (static_cast<uint64_t>(r.alignH) << 32) |
                   (static_cast<uint64_t>(r.alignV) << 40) | (static_cast<uint64_t>(r.wrap) << 48) |
                   (static_cast<uint64_t>(r.richText) << 49) | (static_cast<uint64_t>(r.measureOnly) << 50));
    h = Mix(h, FloatBits(r.rectSize.x) | (FloatBits(r.rectSize.y) << 32));
    h = Mix(h, FloatBits(r.lineSpacing));
    h = Mix(h, FloatBits(r.color.r) | (FloatBits(r.color.g) << 32));
    h = Mix(h, FloatBits(r.color.b) | (FloatBits(r.color.a) << 32));
    // 0 marks an empty cache slot, so a real hash may never be 0.
    return h ? h : 1;
}

// The hash picks one of 256 sets and an entry may sit in any of its 4 slots, so a lookup compares
// at most 4 of the 1024 entries.
constexpr size_t kCacheWays = 4;
constexpr size_t kCacheSets = 256;

}  // namespace

// Working buffers of one layout, kept between calls so steady layout does not allocate.
struct TextEngine::Scratch {
    // Characters that are shaped in one call. Their glyphs follow one another from glyphStart, in
    // the left-to-right order in which HarfBuzz returns them, even when the run reads right to
    // left.
    struct Run {
        size_t start, end;  // characters [start, end) of the whole text
        Font* font;
        FriBidiLevel level;
        hb_script_t script;
        size_t glyphStart, glyphCount;
    };
    struct Glyph {
        uint32_t id;
        uint32_t cluster;                 // index of its first character in the whole text
        float advance, offsetX, offsetY;  // pixels
    };
    struct Line {
        size_t start, end;  // characters, trailing spaces left out
        // FriBidi's arrays are handed over from the start of the paragraph, so a line has to
        // remember where that is.
        size_t paragraphStart;
        float width;
    };
    // The part [from, to) of a run that falls on one line. `visual` is the position of its
    // leftmost character and serves only to sort the pieces.
    struct Piece {
        size_t run, from, to;
        int visual;
    };

    RichText::Output text;
    std::vector<hb_codepoint_t> codepoints;
    std::vector<Font*> fontOf;
    std::vector<hb_script_t> scriptOf;
    // The whole width of a cluster is held at its first character and the others hold 0, so adding
    // up whole clusters gives the width of a stretch of text.
    std::vector<float> advance;
    std::vector<uint8_t> clusterStart;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    // After reordering, the entry at position v holds the logical index, counted from the start of
    // the paragraph, of the character shown at v.
    std::vector<FriBidiStrIndex> visualMap;
    std::vector<Run> runs;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<Piece> pieces;
    std::vector<uint8_t> paragraphBidi;  // per character: its paragraph needs reordering
    int brokenWords = 0;                 // lines of this layout that end inside a word
    // Owned by this struct: created once, cleared before each run and destroyed with it.
    hb_buffer_t* buffer = hb_buffer_create();
    std::array<hb_language_t, kLanguageCount> hbLanguages{};

    Scratch() {
        for (int i = 0; i < kLanguageCount; ++i) hbLanguages[i] = hb_language_from_string(Languages()[i].hbLang, -1);
    }
    ~Scratch() { hb_buffer_destroy(buffer); }
};

struct TextEngine::CacheEntry {
    uint64_t hash = 0;  // 0: empty
    uint64_t lastUse = 0;
    std::string text;
    // Because of this view an entry must stay where it is: a copied or moved one would still point
    // into the old entry's string.
    TextRequest request;  // its text points into `text`
    int language = 0, pixelSize = 0;
    TextLayout layout;
};

TextEngine& TextEngine::Get() {
    static TextEngine* engine = new TextEngine();  // never destroyed: GPU copies of its pages may outlive main
    return *engine;
}

TextEngine::TextEngine() : s_(std::make_unique<Scratch>()), cache_(kCacheWays * kCacheSets) {}

// Defined here, where Scratch and CacheEntry are complete types, as destroying the members
// requires.
TextEngine::~TextEngine() = default;

void TextEngine::SetFontFiles(int language, FontRole role, std::vector<std::string> paths) {
    if (language < 0 || language >= kLanguageCount) return;
    const auto r = static_cast<size_t>(role);
    files_[static_cast<size_t>(language)][r] = std::move(paths);
    // Dropping the chain makes Fonts build it again with the new files on next use. The cached
    // layouts go too, since they may have been made with the old fonts.
    chains_[static_cast<size_t>(language)][r].reset();
    ClearCache();
}

FontChain& TextEngine::Fonts(int language, FontRole role) {
    // An unknown language falls back to row 0 here, whereas SetFontFiles ignores it.
    if (language < 0 || language >= kLanguageCount) language = 0;
    auto& chain = chains_[static_cast<size_t>(language)][static_cast<size_t>(role)];
    // Chains are built on first use, so only the languages and roles that are really shown pay for
    // the font search.
    if (!chain) {
        const LanguageFonts& lf = Languages()[static_cast<size_t>(language)];
        chain = library_.BuildChain(FontQuery{lf.families, role == FontRole::A, lf.fcLang}, lf.sample,
                                    files_[static_cast<size_t>(language)][static_cast<size_t>(role)]);
    }
    return *chain;
}

void TextEngine::ClearCache() {
    // Only the hash is reset; the strings and glyph vectors keep their storage for the next layout
    // stored there.
    for (CacheEntry& e : cache_) e.hash = 0;
}

TextEngine::CacheEntry* TextEngine::FindCached(const TextRequest& r, int language, int pixelSize, uint64_t hash) {
    if (atlas_.generation() != cacheAtlasGeneration_) {
        ClearCache();  // the atlas was cleared: cached quads point at glyphs that are gone
        cacheAtlasGeneration_ = atlas_.generation();
        return nullptr;
    }
    CacheEntry* set = &cache_[(hash % kCacheSets) * kCacheWays];
    for (size_t w = 0; w < kCacheWays; ++w) {
        CacheEntry& e = set[w];
        const TextRequest& k = e.request;
        // The hash is compared first because it is cheap and nearly always settles it; the full
        // comparison then rules out two requests that happen to share a hash.
        if (e.hash == hash && e.language == language && e.pixelSize == pixelSize && e.text == r.text &&
            k.role == r.role && k.rectSize == r.rectSize && k.wrap == r.wrap && k.alignH == r.alignH &&
            k.alignV == r.alignV && k.lineSpacing == r.lineSpacing && k.color == r.color && k.richText == r.richText &&
            k.measureOnly == r.measureOnly)
            return &e;
    }
    return nullptr;
}

void TextEngine::StoreCached(const TextRequest& r, int language, int pixelSize, uint64_t hash, const TextLayout& out) {
    CacheEntry* set = &cache_[(hash % kCacheSets) * kCacheWays];
    // Takes the first empty slot of the set, or else the one used longest ago.
    CacheEntry* victim = &set[0];
    for (size_t w = 0; w < kCacheWays; ++w) {
        if (set[w].hash == 0) {
            victim = &set[w];
            break;
        }
        if (set[w].lastUse < victim->lastUse) victim = &set[w];
    }
    victim->hash = hash;
    victim->lastUse = ++cacheClock_;
    victim->text.assign(r.text);
    victim->request = r;
    // The copied request still views the caller's text, which may be gone later, so the view is
    // turned to the entry's own copy.
    victim->request.text = victim->text;
    victim->language = language;
    victim->pixelSize = pixelSize;
    victim->layout = out;
    cacheAtlasGeneration_ = atlas_.generation();
}

void TextEngine::Layout(const TextRequest& request, TextLayout& out) {
    const int language = request.language >= 0 && request.language < kLanguageCount ? request.language : 0;
    // Sizes are rounded to whole pixels, so 23.6 and 24.2 both lay out at 24 and share cache
    // entries and atlas glyphs.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(request.fontSize)), 1, 256);
    const uint64_t hash = HashRequest(request, language, pixelSize);
    if (CacheEntry* hit = FindCached(request, language, pixelSize, hash)) {
        hit->lastUse = ++cacheClock_;
        out.glyphs = hit->layout.glyphs;  // copy-assignment keeps out's storage when it is big enough
        out.position = hit->layout.position;
        out.size = hit->layout.size;
        out.lineCount = hit->layout.lineCount;
        out.missingGlyphs = hit->layout.missingGlyphs;
        out.brokenWords = hit->layout.brokenWords;
        out.atlasGeneration = hit->layout.atlasGeneration;
        return;
    }
    // A full atlas is cleared once and the text laid out again; a text that alone overfills it keeps
    // the glyphs that fit.
    if (!LayoutUncached(request, language, pixelSize, out)) {
        atlas_.Clear();
        LayoutUncached(request, language, pixelSize, out);
    }
    // Runs once after the whole text, so a page that received many glyphs is marked a single time.
    atlas_.MarkChangedPagesDirty();
    out.atlasGeneration = atlas_.generation();
    StoreCached(request, language, pixelSize, hash, out);
}

void TextEngine::CaretStops(const TextRequest& request, std::vector<CaretStop>& out) {
    out.clear();
    const int language = request.language >= 0 && request.language < kLanguageCount ? request.language : 0;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(request.fontSize)), 1, 256);
    TextRequest r = request;
    // Without wrapping, the line breaker has no width limit; the stops below are measured along
    // one continuous row in any case.
    r.wrap = false;
    r.measureOnly = true;  // shaping only: the advances are all a caret needs
    static TextLayout probe;
    // Only the side effect on the scratch matters; the layout written to `probe` is not read.
    LayoutUncached(r, language, pixelSize, probe);
    const Scratch& s = *s_;
    const size_t n = s.text.chars.size();
    float x = 0.0f;
    for (size_t i = 0; i < n;) {
        // Gathers one cluster. A newline stands alone, because it is never shaped and so has
        // neither a cluster mark nor an advance.
        size_t j = i + 1;
        while (j < n && !s.clusterStart[j] && s.text.chars[j] != '\n' && s.text.chars[i] != '\n') ++j;
        float advance = 0.0f;
        for (size_t k = i; k < j; ++k) advance += s.advance[k];
        // Splits a cluster's advance evenly among its characters, so the caret can stop inside a
        // ligature: two characters sharing 12 pixels get stops at x and x + 6.
        for (size_t k = i; k < j; ++k)
            out.push_back({s.text.source[k], x + advance * static_cast<float>(k - i) / static_cast<float>(j - i)});
        x += advance;
        i = j;
    }
    // The last stop lies behind the final character, so even an empty text has one.
    out.push_back({static_cast<uint32_t>(request.text.size()), x});
}

bool TextEngine::LayoutUncached(const TextRequest& request, int language, int pixelSize, TextLayout& out) {
    Scratch& s = *s_;
    out.glyphs.clear();
    out.position = {0.0f, 0.0f};
    out.size = {0.0f, 0.0f};
    out.lineCount = 0;
    out.missingGlyphs = 0;

    FontChain& chain = Fonts(language, request.role);
    Font* primary = chain.primary();
    RichText::Parse(request.text, request.richText, request.color, s.text);
    const size_t n = s.text.chars.size();
    s.codepoints.assign(s.text.chars.begin(), s.text.chars.end());
    // Every per-character array is reset to the new length, since stale values from the previous
    // text would otherwise leak into this one.
    s.fontOf.assign(n, nullptr);
    s.scriptOf.assign(n, HB_SCRIPT_COMMON);
    s.advance.assign(n, 0.0f);
    s.clusterStart.assign(n, 0);
    s.types.assign(n, FRIBIDI_TYPE_ON);
    s.brackets.assign(n, FRIBIDI_NO_BRACKET);
    s.levels.assign(n, 0);
    s.visualMap.assign(n, 0);
    s.paragraphBidi.assign(n, 0);
    s.runs.clear();
    s.glyphs.clear();
    s.lines.clear();
    s.brokenWords = 0;
    out.brokenWords = 0;
    if (!primary) return true;  // no font at all: nothing to draw (logged by the library)

    const float maxWidth =
        request.wrap && request.rectSize.x > 0.0f ? request.rectSize.x : std::numeric_limits<float>::infinity();
    // `start` may equal n once, so that a text ending in a newline gets a last empty line: "a\n"
    // makes two lines. An empty text makes none.
    for (size_t start = 0; n > 0 && start <= n;) {
        size_t end = start;
        while (end < n && s.text.chars[end] != '\n') ++end;
        ShapeParagraph(chain, language, pixelSize, start, end, out);
        BreakLines(start, end, maxWidth);
        start = end + 1;
    }

    const float ascent = primary->ascender() * pixelSize;
    const float descent = primary->descender() * pixelSize;
    // Line spacing stretches the distance between baselines but not the first line's ascent or the
    // last one's descent. With ascent 20, descent 5, no gap and spacing 1.2 the baselines are 30
    // apart, and three lines make a block of 2 * 30 + 25 = 85.
    const float lineHeight = (ascent + descent + primary->lineGap() * pixelSize) * request.lineSpacing;
    float blockWidth = 0.0f;
    for (const Scratch::Line& line : s.lines) blockWidth = std::max(blockWidth, line.width);
    const size_t lineCount = s.lines.size();
    // The test for no lines matters because the count is unsigned and subtracting 1 from 0 would
    // wrap.
    const float blockHeight = lineCount ? (lineCount - 1) * lineHeight + ascent + descent : 0.0f;

    auto alignX = [&](float width) {
        switch (request.alignH) {
            case TextAlignH::Left:
                return 0.0f;
            case TextAlignH::Center:
                // Goes negative when the text is wider than the rectangle, which then sticks out
                // equally on both sides.
                return (request.rectSize.x - width) * 0.5f;
            case TextAlignH::Right:
                return request.rectSize.x - width;
        }
        return 0.0f;
    };
    float top = 0.0f;
    // A block of 85 in a rectangle 100 high starts at 7.5.
    if (request.alignV == TextAlignV::Middle) top = (request.rectSize.y - blockHeight) * 0.5f;
    if (request.alignV == TextAlignV::Bottom) top = request.rectSize.y - blockHeight;

    // The block is placed by its widest line, while each line below is aligned by its own width.
    out.position = {alignX(blockWidth), top};
    out.size = {blockWidth, blockHeight};
    out.lineCount = static_cast<int>(lineCount);
    out.brokenWords = s.brokenWords;
    if (request.measureOnly) return true;
    for (size_t k = 0; k < lineCount; ++k) {
        // Whole-pixel baselines keep the glyph bitmaps on the pixel grid. Rounding the final sum
        // rather than the line height stops the error from growing down the block.
        const float baseline = std::round(top + ascent + static_cast<float>(k) * lineHeight);
        if (!EmitLine(k, language, pixelSize, alignX(s.lines[k].width), baseline, out)) return false;
    }
    return true;
}

void TextEngine::ShapeParagraph(FontChain& chain, int language, int pixelSize, size_t start, size_t end,
                                TextLayout& out) {
    Scratch& s = *s_;
    if (start >= end) return;
    const size_t len = end - start;
    const hb_codepoint_t* cps = s.codepoints.data();

    // Embedding levels: skipped for left-to-right paragraphs without right-to-left characters.
    fribidi_get_bidi_types(cps + start, static_cast<FriBidiStrIndex>(len), s.types.data() + start);
    // Arabic gets a right-to-left base even for a paragraph without Arabic letters, so it always
    // takes the bidi path. In the other languages the base is left to right, and only the
    // characters can call for reordering.
    const bool rtlBase = language == kArabic;
    bool needBidi = rtlBase;
    for (size_t i = start; i < end && !needBidi; ++i)
        needBidi = FRIBIDI_IS_RTL(s.types[i]) || FRIBIDI_IS_EXPLICIT(s.types[i]) || FRIBIDI_IS_ISOLATE(s.types[i]);
    if (needBidi) {
        fribidi_get_bracket_types(cps + start, static_cast<FriBidiStrIndex>(len), s.types.data() + start,
                                  s.brackets.data() + start);
        FriBidiParType base = rtlBase ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        // A result of 0 means failure; the whole paragraph then gets the base level, 1 for right
        // to left and 0 for left to right.
        if (!fribidi_get_par_embedding_levels_ex(s.types.data() + start, s.brackets.data() + start,
                                                 static_cast<FriBidiStrIndex>(len), &base, s.levels.data() + start))
            std::fill(s.levels.begin() + start, s.levels.begin() + end, static_cast<FriBidiLevel>(rtlBase ? 1 : 0));
        // EmitLine looks at this flag to decide whether a line has to be reordered.
        std::fill(s.paragraphBidi.begin() + start, s.paragraphBidi.begin() + end, uint8_t{1});
    }

    // A font and a script per character. Marks, joiners, spaces and punctuation stay with the font
    // before them when it has them, so runs do not split around them.
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    Font* previous = nullptr;
    for (size_t i = start; i < end; ++i) {
        const char32_t c = s.text.chars[i];
        const hb_script_t script = RunScript(hb_unicode_script(ufuncs, c));
        s.scriptOf[i] = script;
        const bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || IsMarkOrJoiner(c);
        Font* f = nullptr;
        // A mark or joiner stays with the previous font even when that font lacks it, because a
        // change of font would split the run and part it from its base letter. Spaces and
        // punctuation stay only if the font covers them.
        if (previous && neutral && (previous->Covers(c) || IsMarkOrJoiner(c))) f = previous;
        if (!f) f = chain.FontFor(c);
        if (!f) f = previous ? previous : chain.primary();  // nobody has it: shapes to the missing-glyph box
        s.fontOf[i] = f;
        previous = f;
    }
    // Common and inherited characters take the script around them (the one before, else the one after).
    hb_script_t last = HB_SCRIPT_INVALID;
    for (size_t i = start; i < end; ++i) {
        const hb_script_t sc = s.scriptOf[i];
        if (sc == HB_SCRIPT_COMMON || sc == HB_SCRIPT_INHERITED || sc == HB_SCRIPT_UNKNOWN) {
            if (last != HB_SCRIPT_INVALID) s.scriptOf[i] = last;
        } else {
            // Neutral characters at the start have no script before them, so they are filled in
            // once the first real one appears: in "12 да" the digits and the space become
            // Cyrillic.
            if (last == HB_SCRIPT_INVALID)
                for (size_t j = start; j < i; ++j) s.scriptOf[j] = sc;
            last = sc;
        }
    }
    // Nothing but neutral characters, such as a plain number, is shaped as Latin.
    if (last == HB_SCRIPT_INVALID)
        for (size_t i = start; i < end; ++i) s.scriptOf[i] = HB_SCRIPT_LATIN;

    // Runs of one font, level and script, each shaped with the paragraph around it as context.
    for (size_t rs = start; rs < end;) {
        size_t re = rs + 1;
        // HarfBuzz shapes with one font, direction and script at a time, so a change in any of
        // them ends the run.
        while (re < end && s.fontOf[re] == s.fontOf[rs] && s.levels[re] == s.levels[rs] &&
               s.scriptOf[re] == s.scriptOf[rs])
            ++re;
        Scratch::Run run{rs, re, s.fontOf[rs], s.levels[rs], s.scriptOf[rs], s.glyphs.size(), 0};

        hb_buffer_t* buf = s.buffer;
        hb_buffer_clear_contents(buf);
        // The whole paragraph is passed but only [rs, re) is shaped; the rest is context, which
        // lets Arabic letters at a run's edge take their joined forms.
        hb_buffer_add_codepoints(buf, cps + start, static_cast<int>(len), static_cast<unsigned>(rs - start),
                                 static_cast<int>(re - rs));
        // Odd embedding levels read right to left. Clearing the buffer also cleared these
        // properties, so they are set again for each run.
        hb_buffer_set_direction(buf, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, run.script);
        hb_buffer_set_language(buf, s.hbLanguages[static_cast<size_t>(language)]);
        hb_shape(run.font->hbFont(), buf, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
        // Converts font units to pixels: at 20 pixels and 1000 units per em, an advance of 500
        // becomes 10.
        const float scale = static_cast<float>(pixelSize) / static_cast<float>(run.font->unitsPerEm());
        const float bold = run.font->EmboldenAdvance(pixelSize);
        for (unsigned g = 0; g < count; ++g) {
            // HarfBuzz numbers clusters from the start of the paragraph it was given; adding
            // `start` makes them indices into the whole text.
            const uint32_t cluster = info[g].cluster + static_cast<uint32_t>(start);
            float advance = pos[g].x_advance * scale;
            // Glyphs without an advance, such as combining marks, get no bold widening, so they
            // stay on their base.
            if (pos[g].x_advance != 0) advance += bold;
            s.glyphs.push_back({info[g].codepoint, cluster, advance, pos[g].x_offset * scale, pos[g].y_offset * scale});
            // Added, not assigned, because one cluster may produce several glyphs.
            s.advance[cluster] += advance;
            s.clusterStart[cluster] = 1;
            // Glyph 0 is the font's missing-glyph box. Spaces are not counted, since a missing one
            // leaves no box that matters to the reader.
            if (info[g].codepoint == 0 && !IsSpace(s.text.chars[cluster])) ++out.missingGlyphs;
        }
        run.glyphCount = count;
        s.runs.push_back(run);
        rs = re;
    }
}

void TextEngine::BreakLines(size_t start, size_t end, float maxWidth) {
    Scratch& s = *s_;
    const auto& chars = s.text.chars;
    auto addLine = [&](size_t from, size_t to) {
        while (to > from && IsSpace(chars[to - 1])) --to;
        float width = 0.0f;
        for (size_t i = from; i < to; ++i) width += s.advance[i];
        s.lines.push_back({from, to, start, width});
    };
    if (start >= end) {
        addLine(start, start);  // an empty paragraph is still a line
        return;
    }
    size_t lineStart = start;
    while (lineStart < end) {
        float width = 0.0f;
        // `end` can stand for "none" because a break is only ever recorded before the last
        // character.
        size_t lastBreak = end;  // break after this character; `end`: none yet
        size_t lineEnd = end;
        for (size_t i = lineStart; i < end; ++i) {
            // Demanding i > lineStart puts at least one cluster on each line, so the loop advances
            // even when the width is tiny. Spaces never overflow, and the 0.01 absorbs rounding in
            // the sums.
            if (i > lineStart && s.clusterStart[i] && !IsSpace(chars[i]) && width + s.advance[i] > maxWidth + 0.01f) {
                // Break at the last opportunity; a word wider than the line breaks between clusters.
                lineEnd = lastBreak != end ? lastBreak + 1 : i;
                if (lastBreak == end) ++s.brokenWords;
                break;
            }
            width += s.advance[i];
            if (i + 1 < end && s.clusterStart[i + 1] && CanBreakBetween(chars[i], chars[i + 1])) lastBreak = i;
        }
        addLine(lineStart, lineEnd);
        // Lines only divide up glyphs that are already shaped; nothing is shaped again after a
        // break.
        lineStart = lineEnd;
        if (lineStart < end)
            while (lineStart < end && IsSpace(chars[lineStart])) ++lineStart;  // the wrap swallows the spaces
    }
}

bool TextEngine::EmitLine(size_t lineIndex, int language, int pixelSize, float x, float baseline, TextLayout& out) {
    Scratch& s = *s_;
    const Scratch::Line& line = s.lines[lineIndex];
    if (line.start >= line.end) return true;

    // The parts of runs on this line, in logical order.
    s.pieces.clear();
    for (size_t r = 0; r < s.runs.size(); ++r) {
        const Scratch::Run& run = s.runs[r];
        if (run.end <= line.start || run.start >= line.end) continue;
        // A run that crosses a line break yields a piece on each of its lines.
        s.pieces.push_back({r, std::max(run.start, line.start), std::min(run.end, line.end), 0});
    }
    if (s.paragraphBidi[line.start]) {
        // FriBidi reorders the line's characters; the runs follow where their characters went.
        const size_t ps = line.paragraphStart;
        // Starts as the identity, relative to the paragraph, for FriBidi to permute along with the
        // characters.
        for (size_t i = line.start; i < line.end; ++i) s.visualMap[i] = static_cast<FriBidiStrIndex>(i - ps);
        const FriBidiParType base = language == kArabic ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        if (!fribidi_reorder_line(0, s.types.data() + ps, static_cast<FriBidiStrIndex>(line.end - line.start),
                                  static_cast<FriBidiStrIndex>(line.start - ps), base, s.levels.data() + ps, nullptr,
                                  s.visualMap.data() + ps) &&
            base == FRIBIDI_PAR_RTL) {
            // FriBidi failed (out of memory): at least keep the paragraph's direction.
            std::reverse(s.visualMap.begin() + line.start, s.visualMap.begin() + line.end);
        }
        // A run has a single level, so its part of a line stays together when reordered and its
        // first visual position is enough to sort by.
        for (Scratch::Piece& p : s.pieces) {
            p.visual = std::numeric_limits<int>::max();
            for (size_t v = line.start; v < line.end; ++v) {
                const size_t logical = ps + static_cast<size_t>(s.visualMap[v]);
                if (logical >= p.from && logical < p.to) {
                    p.visual = static_cast<int>(v);
                    break;
                }
            }
        }
        std::stable_sort(s.pieces.begin(), s.pieces.end(),
                         [](const Scratch::Piece& a, const Scratch::Piece& b) { return a.visual < b.visual; });
    }

    float pen = x;
    const auto line16 = static_cast<uint16_t>(std::min<size_t>(lineIndex, 0xFFFF));
    for (const Scratch::Piece& p : s.pieces) {
        const Scratch::Run& run = s.runs[p.run];
        for (size_t g = run.glyphStart; g < run.glyphStart + run.glyphCount; ++g) {
            const Scratch::Glyph& glyph = s.glyphs[g];
            // The run's glyphs may belong to several lines; only those whose cluster lies in this
            // piece are drawn here.
            if (glyph.cluster < p.from || glyph.cluster >= p.to) continue;
            const GlyphAtlas::Entry* e = atlas_.Find(*run.font, glyph.id, pixelSize);
            // The atlas is full. The quads emitted so far stay in `out`, and the caller decides
            // whether to start over.
            if (!e) return false;
            if (e->page >= 0) {
                GlyphQuad q;
                // The quad is rounded to whole pixels but the pen is not, so rounding errors do
                // not add up along the line. With the pen at 10.4 and a bitmap offset of 1, the
                // quad starts at 11.
                const float x0 = std::round(pen + glyph.offsetX) + static_cast<float>(e->left);
                // Y grows downwards here, while glyph offsets and `top` count upwards, hence the
                // subtractions.
                const float y0 = std::round(baseline - glyph.offsetY) - static_cast<float>(e->top);
                q.rect = {x0, y0, x0 + static_cast<float>(e->width), y0 + static_cast<float>(e->height)};
                q.uv = e->uv;
                q.color = s.text.colors[glyph.cluster];
                q.texture = atlas_.page(e->page).get();
                q.sourceIndex = s.text.source[glyph.cluster];
                q.glyphId = glyph.id;
                q.line = line16;
                out.glyphs.push_back(q);
            }
            // Moves on even without a quad, so that glyphs without ink, such as spaces, still take
            // up their width.
            pen += glyph.advance;
        }
    }
    return true;
}

}  // namespace rl
