#pragma once
// Numbers as the screens show them: whole, in plain digits.
#include <charconv>
#include <cmath>
#include <string>

namespace rl {

inline std::string IntText(long long value) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

// A score or an amount rounded to the nearest whole number (halves away from zero).
inline std::string WholeText(double value) { return IntText(std::llround(value)); }

}  // namespace rl
