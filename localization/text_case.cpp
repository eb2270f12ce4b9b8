/*
 * Walks the text one UTF-8 character at a time: each is decoded to its code point, mapped to its
 * capital by fixed ranges, and encoded again; bytes that do not decode are copied.
 */
#include "localization/text_case.h"

namespace rl {
namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // U+00F7 is the division sign, which has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à … þ
    if (c == 0xFF) return 0x178;                                 // ÿ
    // Latin Extended-A: pairs upper/lower, the lower one second.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // In these ranges the capital is the odd code, the other way round from the line above: U+013A
    // becomes U+0139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;                   // ơ, ư
    if (c >= 0x1EA0 && c <= 0x1EF9) return (c & 1) ? c - 1 : c;  // Vietnamese letters with tone marks
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;               // а … я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;               // ѐ … џ
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00C9 becomes C3 89: the top bits go into the lead byte, the low six into the next.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string TextCase::Upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // The length test comes first, so the loop below never reads past the end of the text.
        bool ok = len > 0 && i + len <= text.size();
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; ok && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {  // not UTF-8: keep the byte as it is
            out += text[i];
            // Moving on by one byte lets a good character right after a broken one still be
            // raised: C3 followed by 'a' gives C3 and 'A'.
            ++i;
            continue;
        }
        Append(out, UpperOf(c));
        i += len;
    }
    return out;
}

}  // namespace rl
