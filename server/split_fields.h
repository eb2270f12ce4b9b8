#pragma once
// Every field of a line of fields joined by one separator, in order, empty ones included.
#include <string_view>
#include <vector>

namespace rl::server {

inline std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

}  // namespace rl::server
