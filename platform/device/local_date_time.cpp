/*
 * Converts between calendar parts and a count of seconds, and checks or clamps parts that come
 * from outside. Adding seconds goes through that count and back, so carries over minutes, days,
 * months and leap years need no code of their own. Make() pulls bad parts into range, whereas
 * Parse() refuses them.
 */
#include "platform/device/local_date_time.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace rl {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 gives 584388 and doe is 135080; together they are 719468, so the
    // result is 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, so both must keep the same day offset and March-based year.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February move back into the next calendar year, undoing the first step of
    // DaysFromCivil.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Digits only, because from_chars alone would accept a minus sign or stop early at a stray
// character.
bool Number(std::string_view s, int& out) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return std::from_chars(s.data(), s.data() + s.size(), out).ec == std::errc();
}

}  // namespace

int LocalDateTime::DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    // By this rule 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

LocalDateTime LocalDateTime::Make(int year, int month, int day, int hour, int minute, int second) {
    LocalDateTime t;
    t.year = std::clamp(year, 1, 9999);
    t.month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped: 31 February 2023 becomes the 28th.
    t.day = std::clamp(day, 1, DaysInMonth(t.year, t.month));
    t.hour = std::clamp(hour, 0, 23);
    t.minute = std::clamp(minute, 0, 59);
    t.second = std::clamp(second, 0, 59);
    return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view s) {
    // The length test comes first and keeps the fixed indexes within the text.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    LocalDateTime t;
    if (!Number(s.substr(0, 4), t.year) || !Number(s.substr(5, 2), t.month) || !Number(s.substr(8, 2), t.day) ||
        !Number(s.substr(11, 2), t.hour) || !Number(s.substr(14, 2), t.minute) || !Number(s.substr(17, 2), t.second))
        return std::nullopt;
    // Hour, minute and second need no lower bound, since Number() lets no sign through.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string LocalDateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

int64_t LocalDateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t s) {
    int64_t days = s / 86400, rem = s % 86400;
    // Division truncates towards zero, so times before 1970 need a borrow: -1 becomes day -1 with
    // 86399 seconds left, which is 1969-12-31 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem / 60 % 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

}  // namespace rl
