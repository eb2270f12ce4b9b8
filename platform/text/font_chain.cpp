/*
 * Picks a font for each character from a list that grows, asking the library only when the whole
 * list lacks it.
 */
#include "platform/text/font_chain.h"

#include "platform/text/font.h"
#include "platform/text/font_library.h"

namespace rl {

FontChain::FontChain(FontLibrary& library, FontQuery query, std::vector<Font*> fonts)
    : library_(library), query_(std::move(query)), fonts_(std::move(fonts)) {}

FontChain::~FontChain() {
    FontLibrary::DestroySorted(sorted_);
}

Font* FontChain::FontFor(char32_t c) {
    for (Font* f : fonts_)
        if (f->Covers(c)) return f;
    if (auto it = fallback_.find(c); it != fallback_.end()) return it->second;
    Font* found = library_.FindCovering(query_, c, sorted_);
    // Null is remembered too, so a character without a font costs one search, not one per call.
    fallback_.emplace(c, found);
    if (found) fonts_.push_back(found);  // later characters of the same script find it without fontconfig
    return found;
}

}  // namespace rl
