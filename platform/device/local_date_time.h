#pragma once
// A calendar date and time of day on the device's local clock (no time zone attached).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rl {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;

    auto operator<=>(const LocalDateTime&) const = default;

    // Parts out of range are clamped (month to 1..12, day to the month's length, …).
    static LocalDateTime Make(int year, int month, int day, int hour, int minute, int second);
    // "YYYY-MM-DD HH:MM:SS" naming a real date and time; nothing otherwise.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"

    // Seconds since 1970-01-01 00:00:00 on the same calendar, for differences and arithmetic.
    int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(int64_t seconds);
    LocalDateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }

    static int DaysInMonth(int year, int month);
};

}  // namespace rl
