/*
 * Splits a form body into decoded name and value pairs, then checks each value when it is asked
 * for. Parse() fills fields_ once; the typed accessors fetch a value through Required() and
 * Find(), apply their limits to the decoded bytes and return a copy or a number. A failed check
 * throws BadRequest, so a caller never has to test a returned value against the same limits again.
 */
#include "server/form_fields.h"

namespace rl::server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, the letter A,
            // while a cut-off "%4" leaves -1 here and is refused.
            int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) throw BadRequest("malformed form encoding");
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

FormFields FormFields::Parse(std::string_view body) {
    FormFields form;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        std::string_view name = pair.substr(0, equals);
        // A name without '=' counts as present with an empty value.
        std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        // Decoding comes after splitting so that an escaped separator stays part of the value:
        // "a=1%262" gives "1&2".
        form.fields_.emplace_back(Decode(name), Decode(value));
    }
    return form;
}

// The returned view points into fields_, so it must not outlive this FormFields.
std::optional<std::string_view> FormFields::Find(std::string_view name) const {
    std::optional<std::string_view> found;
    for (const auto& [key, value] : fields_) {
        if (key != name) continue;
        // The loop runs on after the first match just to notice a second one.
        if (found) throw BadRequest(std::string(name) + " is sent more than once");
        found = value;
    }
    return found;
}

// Refuses only an absent field. An empty value passes, which Text() accepts and the other typed
// accessors refuse themselves.
std::string_view FormFields::Required(std::string_view name) const {
    auto value = Find(name);
    if (!value) throw BadRequest(std::string(name) + " is missing");
    return *value;
}

std::string FormFields::Text(std::string_view name, std::size_t maxBytes) const {
    std::string_view value = Required(name);
    // The limit is in bytes, so a letter that takes two bytes in UTF-8 counts twice.
    if (value.size() > maxBytes)
        throw BadRequest(std::string(name) + " is longer than " + std::to_string(maxBytes) + " bytes");
    if (!IsUtf8(value) || value.find('\0') != std::string_view::npos)
        throw BadRequest(std::string(name) + " is not UTF-8 text");
    return std::string(value);
}

std::string FormFields::Token(std::string_view name, std::size_t maxBytes) const {
    std::string_view value = Required(name);
    if (value.empty() || value.size() > maxBytes)
        throw BadRequest(std::string(name) + " must be 1 to " + std::to_string(maxBytes) + " characters");
    for (char c : value)
        if (!IsTokenChar(c)) throw BadRequest(std::string(name) + " may hold only letters, digits, '_', '-' and '.'");
    return std::string(value);
}

std::string FormFields::Visible(std::string_view name, std::size_t maxBytes) const {
    std::string_view value = Required(name);
    if (value.empty() || value.size() > maxBytes)
        throw BadRequest(std::string(name) + " must be 1 to " + std::to_string(maxBytes) + " characters");
    // Bytes from 0x80 up are refused either way: they are negative where char is signed and above
    // 0x7e where it is not.
    for (char c : value)
        if (c < 0x21 || c > 0x7e) throw BadRequest(std::string(name) + " may hold only visible ASCII characters");
    return std::string(value);
}

int64_t FormFields::Integer(std::string_view name, int64_t low, int64_t high) const {
    std::string_view value = Required(name);
    auto refuse = [&] {
        return BadRequest(std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high));
    };
    // Leading zeros are allowed, but no sign, space or point; 18 digits cannot overflow int64.
    if (value.empty() || value.size() > 18) throw refuse();
    int64_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') throw refuse();
        number = number * 10 + (c - '0');
    }
    // The range applies to the number, not its spelling, so "007" is taken as 7.
    if (number < low || number > high) throw refuse();
    return number;
}

bool FormFields::IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // extra is the number of continuation bytes the lead byte announces, and point gathers the
        // payload bits. For 0xc3 0xa9 the lead gives 3, then 3 * 64 + 0x29 = 233, which is U+00E9.
        int extra;
        uint32_t point;
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            point = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            point = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            point = c & 0x07;
        } else {
            // A continuation byte without a lead byte, or a byte from 0xf8 up.
            return false;
        }
        // The last announced byte must exist before the loop below reads it.
        if (i + static_cast<size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) return false;
            point = (point << 6) | (next & 0x3f);
        }
        // Indexed by extra: the smallest value that needs that many continuation bytes. 0xc0 0xaf
        // decodes to 0x2f, which is below 0x80 and therefore an overlong form.
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[extra] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

}  // namespace rl::server
