/*
 * Turns text records into a checked list and serves one of them per calendar day. Load() reads the
 * whole file and hands it to Parse(), which tests each record with CheckMission() or
 * CheckChallenge() and throws at the first bad one, so a finished DailyRecords holds only records
 * that passed. ForDay() changes nothing: its answer follows from the local date and from the
 * number and order of the records, so adding a record to the file also shifts which one a given
 * day gets.
 */
#include "server/daily_records.h"

#include "server/split_fields.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "server/protocol.h"

namespace rl::server {
namespace {

constexpr int64_t kMaxAmount = 1000000000;
constexpr int64_t kRewardKinds = 5;  // coins, keys, hoverboards, head starts, score boosters

// A plain decimal number in [low, high], or -1.
int64_t Number(std::string_view text, int64_t low, int64_t high) {
    // At most ten digits, so value stays below 10^10 and cannot overflow. Because -1 means
    // failure, low must not be negative.
    if (text.empty() || text.size() > 10) return -1;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value >= low && value <= high ? value : -1;
}

// A '\r' at the end goes too, since the file is read in binary mode and split at '\n' only. Spaces
// inside the line stay, so an id written as "7 " before its separator fails in Number().
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Checks the fields after the id; returns an empty string when they are fine, else the reason.
std::string CheckMission(const std::vector<std::string_view>& f) {
    if (f.size() != 5) return "a mission is id;item;count;reward kind;reward amount";
    if (Number(f[1], 0, 99) < 0) return "the item must be 0 to 99";
    // A count of 0 could never be reached while running, so such records are refused here.
    if (Number(f[2], 1, kMaxAmount) < 0) return "the count must be 1 to " + std::to_string(kMaxAmount);
    if (Number(f[3], 0, kRewardKinds - 1) < 0) return "the reward kind must be 0 to 4";
    if (Number(f[4], 1, kMaxAmount) < 0) return "the reward amount must be 1 to " + std::to_string(kMaxAmount);
    return {};
}

std::string CheckChallenge(const std::vector<std::string_view>& f) {
    if (f.size() != 4) return "a challenge is id;WORD;reward kind;low,high";
    if (f[1].empty() || f[1].size() > 16) return "the word must be 1 to 16 letters";
    for (char c : f[1])
        if (c < 'A' || c > 'Z') return "the word may hold only the letters A to Z";
    if (Number(f[2], 0, kRewardKinds - 1) < 0) return "the reward kind must be 0 to 4";
    auto range = SplitFields(f[3], protocol::kRangeSeparator);
    if (range.size() != 2) return "the reward range must be two numbers: low,high";
    int64_t low = Number(range[0], 0, kMaxAmount), high = Number(range[1], 0, kMaxAmount);
    // Equal ends pass, so "50,50" is a valid range, while "80,50" is refused.
    if (low < 0 || high < 0 || low > high) return "the reward range must be low,high with 0 <= low <= high";
    return {};
}

}  // namespace

DailyRecords DailyRecords::Load(const std::string& path, Kind kind) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), kind, path);
}

DailyRecords DailyRecords::Parse(std::string_view text, Kind kind, std::string_view origin) {
    DailyRecords result;
    std::set<int64_t> ids;
    int lineNumber = 0;
    for (std::string_view line : SplitFields(text, '\n')) {
        // Counted before blank and '#' lines are skipped, so an error names the line an editor
        // would show.
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& reason) {
            return std::runtime_error(std::string(origin) + ":" + std::to_string(lineNumber) + ": " + reason);
        };
        auto fields = SplitFields(line, protocol::kFieldSeparator);
        int64_t id = Number(fields[0], 1, 2147483647);
        if (id < 0) throw fail("the id must be a number from 1 to 2147483647");
        // Ids are compared as numbers, so "7" and "007" clash.
        if (!ids.insert(id).second) throw fail("the id " + std::to_string(id) + " is used twice");
        std::string reason = kind == Kind::Mission ? CheckMission(fields) : CheckChallenge(fields);
        if (!reason.empty()) throw fail(reason);
        // Cuts off the id as written plus its separator: "7;3;50;0;200" keeps "3;50;0;200". The
        // check above has made sure that more fields follow, so substr() starts inside the line.
        result.records_.push_back({id, std::string(line.substr(fields[0].size() + 1))});
    }
    return result;
}

std::string DailyRecords::ForDay(std::chrono::system_clock::time_point when) const {
    if (records_.empty()) return {};
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    using namespace std::chrono;
    // The local date is counted as a plain calendar day, so a day of 23 or 25 hours still moves on
    // by exactly one record.
    year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                        day{static_cast<unsigned>(local.tm_mday)}};
    // Consecutive days walk through the file in order, so the file's order is the calendar.
    int64_t dayNumber = sys_days(date).time_since_epoch().count();
    auto count = static_cast<int64_t>(records_.size());
    // Before 1970 the day number is negative and so is its remainder; adding count brings the
    // index back into range. 1 January 2024 is day 19723, which with seven records gives index 4,
    // and the next day gives 5.
    const Record& record = records_[static_cast<size_t>(((dayNumber % count) + count) % count)];
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // On that day the record "7;3;50;0;200" is answered as "7;20240101;3;50;0;200".
    std::string answer = std::to_string(record.id);
    answer += protocol::kFieldSeparator;
    answer += stamp;
    answer += protocol::kFieldSeparator;
    answer += record.fields;
    return answer;
}

}  // namespace rl::server
