/*
 * Separates marked-up UTF-8 into parallel arrays of characters, source offsets and colours. Parse
 * walks the bytes once: it consumes colour tags, folds the spellings of a line break into one
 * character, and hands the rest to the decoder. The current colour is stamped on each character as
 * it is emitted, while a stack holds the colours to return to when tags close. ParseColor reads
 * the tag values and can also be used by itself.
 */
#include "platform/text/rich_text.h"

#include <array>
#include <cctype>

namespace rl {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The usual web names, but "green" is lifted from 0x008000: texts mark their key words with it on
// our dark navy panels, where the web's dark green could hardly be read.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x3ee05a},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
}};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// `at` must not lie beyond the end of the text, or the unsigned subtraction wraps round.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
    return text.size() - at >= prefix.size() && EqualsNoCase(text.substr(at, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One code point from UTF-8 at `i` (advanced past it); U+FFFD for a byte that starts no valid sequence.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // `min` is the smallest code point that needs this many bytes. E2 82 AC takes the three-byte
    // branch and builds 0x20AC, which is above 0x800 and so accepted.
    int len = 0;
    char32_t c = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0)
        len = 2, c = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        len = 3, c = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        len = 4, c = b0 & 0x07, min = 0x10000;
    // On failure only one byte is consumed, so the next call starts at the byte after it. E2 82 41
    // gives two U+FFFD and then the intact letter A.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values beyond Unicode and surrogate halves. C0 80 would decode to 0,
    // below its minimum of 0x80.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return c;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, glm::vec4& color) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        const size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        // Alpha stays 1 when the value has only three or six digits; `color` is written only after
        // each digit has been checked.
        glm::vec4 out{1.0f};
        if (n <= 4) {
            // Multiplying by 17 doubles the digit: 8 becomes 136, the same as 88 in the long form.
            for (size_t k = 0; k < n; ++k) out[static_cast<int>(k)] = HexDigit(hex[k]) * 17 / 255.0f;
        } else {
            for (size_t k = 0; k < n / 2; ++k)
                out[static_cast<int>(k)] = (HexDigit(hex[2 * k]) * 16 + HexDigit(hex[2 * k + 1])) / 255.0f;
        }
        color = out;
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (!EqualsNoCase(value, named.name)) continue;
        color = {((named.rgb >> 16) & 0xFF) / 255.0f, ((named.rgb >> 8) & 0xFF) / 255.0f, (named.rgb & 0xFF) / 255.0f,
                 1.0f};
        return true;
    }
    return false;
}

void RichText::Parse(std::string_view text, bool richText, const glm::vec4& baseColor, Output& out) {
    out.chars.clear();
    out.source.clear();
    out.colors.clear();
    out.stack.clear();
    glm::vec4 current = baseColor;
    auto emit = [&](char32_t c, size_t at) {
        out.chars.push_back(c);
        out.source.push_back(static_cast<uint32_t>(at));
        out.colors.push_back(current);
    };

    size_t i = 0;
    while (i < text.size()) {
        const size_t at = i;
        const char ch = text[i];
        if (richText && ch == '<') {
            if (StartsWithNoCase(text, i, "</color>")) {
                // A closing tag without an opening one is still markup, never shown.
                if (!out.stack.empty()) {
                    current = out.stack.back();
                    out.stack.pop_back();
                }
                i += 8;
                continue;
            }
            if (StartsWithNoCase(text, i, "<color=")) {
                // Without a closing '>' nothing is consumed here, and the '<' goes on to be
                // decoded as an ordinary character.
                const size_t close = text.find('>', i + 7);
                if (close != std::string_view::npos) {
                    std::string_view value = text.substr(i + 7, close - (i + 7));
                    // Quotes come off only as a matching pair; the size test keeps a lone quote
                    // from counting as both ends.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    glm::vec4 tag;
                    out.stack.push_back(current);
                    // An unknown colour keeps the current one, so its </color> still pairs up.
                    if (ParseColor(value, tag)) current = {tag.r, tag.g, tag.b, tag.a * baseColor.a};
                    i = close + 1;
                    continue;
                }
            }
        }
        if (ch == '\r') {
            // A "\r\n" pair is taken in one step so that it makes one line break, whose source
            // offset is that of the '\r'.
            i += (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            emit('\n', at);
            continue;
        }
        // Authored texts may spell a line break as a backslash and n; plain text keeps both.
        if (richText && ch == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            i += 2;
            emit('\n', at);
            continue;
        }
        char32_t c = DecodeUtf8(text, i);
        if (c == 0x2028 || c == 0x2029) c = '\n';
        if (c == '\t') c = ' ';
        // The decoder has already moved `i` past the dropped character, so the offsets of later
        // characters still match the source.
        if ((c < 0x20 && c != '\n') || c == 0x7F) continue;
        emit(c, at);
    }
}

}  // namespace rl
