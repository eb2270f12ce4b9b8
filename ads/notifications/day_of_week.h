#pragma once
// One row of the reminder schedule: a day of the week, whether a reminder may fall on it and the
// time of day it comes at ("20:00" or "20:00:30").
#include <string>

namespace rl {

struct DayOfWeek {
    std::string dayName;     // a label for the table's reader
    bool alowRemind = true;  // reminders may fall on this day
    std::string time = "20:00";
};

}  // namespace rl
