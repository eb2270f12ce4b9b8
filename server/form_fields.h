#pragma once
// The fields of an application/x-www-form-urlencoded body, with typed, bounded accessors.
// Every accessor throws BadRequest with a one-line reason that names only the field.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rl::server {

// A request the server refuses (HTTP 400). what() is the one-line reason sent back.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormFields {
public:
    // Splits and percent-decodes the body. Throws BadRequest on broken encoding.
    static FormFields Parse(std::string_view body);

    // The decoded value, or nothing when the field is absent. A field sent twice is refused.
    std::optional<std::string_view> Find(std::string_view name) const;
    // A present field of at most maxBytes bytes of valid UTF-8 without NUL.
    std::string Text(std::string_view name, std::size_t maxBytes) const;
    // A present field of 1..maxBytes characters, each a letter, digit, '_', '-' or '.'.
    std::string Token(std::string_view name, std::size_t maxBytes) const;
    // A present field of 1..maxBytes visible ASCII characters (no space, no control).
    std::string Visible(std::string_view name, std::size_t maxBytes) const;
    // A present field of decimal digits only, whose value lies in [low, high].
    int64_t Integer(std::string_view name, int64_t low, int64_t high) const;

    // True when the text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsUtf8(std::string_view text);

private:
    std::string_view Required(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace rl::server
