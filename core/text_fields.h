#pragma once
// Records of fields joined by one separator, as the saved values and the score server write them
// ("7;20261223;1;15;0;1500", "300,800").
#include <string_view>
#include <vector>

namespace rl {

// Every field in order, empty ones included; an empty text is one empty field.
inline std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

// Field `index`, empty when the record is shorter (a short record reads as zeros and blanks).
inline std::string_view FieldAt(const std::vector<std::string_view>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string_view{};
}

}  // namespace rl
