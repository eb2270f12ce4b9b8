#pragma once
// The day's mission or challenge: a list of records read from a data file, one picked per
// calendar day of the server, the same for every player that day.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rl::server {

class DailyRecords {
public:
    enum class Kind { Mission, Challenge };

    // Reads a record file. Throws std::runtime_error naming the file and line of a bad record.
    static DailyRecords Load(const std::string& path, Kind kind);
    // The same from text; `origin` names it in error messages.
    static DailyRecords Parse(std::string_view text, Kind kind, std::string_view origin);

    // The answer for the local calendar day that contains `when`: the record's id, the date as
    // YYYYMMDD, then the record's own fields. Empty when there are no records.
    std::string ForDay(std::chrono::system_clock::time_point when) const;
    std::size_t size() const { return records_.size(); }

private:
    struct Record {
        int64_t id;
        std::string fields;  // everything after the id, joined by ';'
    };
    std::vector<Record> records_;
};

}  // namespace rl::server
