/*
 * Works out when the next reminder is due and hands it to LocalNotification. Starting the
 * component runs ScheduleReminder, which reads the device clock, has NextReminder search the
 * weekly table, and sends the delay with texts in the current language. The search counts days as
 * positions, where 1 is Monday and Row wraps other values onto the seven rows. Rows that are
 * switched off or have an unreadable time are passed over.
 */
#include "ads/notifications/call_notifications.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "ads/notifications/local_notification.h"
#include "localization/all_languages.h"
#include "platform/debug/log.h"
#include "platform/device/device_clock.h"

namespace rl {
namespace {

constexpr int64_t kDay = 86400;
constexpr std::string_view kBigIcon = "app_icon";

// "HH:MM" or "HH:MM:SS" as seconds into the day.
std::optional<int> ParseTimeOfDay(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (count < 3) {
        int v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc() || next == p) return std::nullopt;
        parts[count++] = v;
        p = next;
        if (p == end) break;
        if (*p != ':') return std::nullopt;
        ++p;
    }
    // A lone "20" ends with count 1 and a fourth part leaves p short of end; both are unreadable.
    if (p != end || count < 2) return std::nullopt;
    // from_chars accepts a minus sign, so the lower bounds are needed too. "23:59:59" is the
    // latest time; "24:00" is refused.
    if (parts[0] < 0 || parts[0] > 23 || parts[1] < 0 || parts[1] > 59 || parts[2] < 0 || parts[2] > 59)
        return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// Position 1 gives row 0 (Monday) and 7 gives row 6; Sunday's weekday number 0 also gives 6,
// because -1 % 7 is -1 and the added 7 brings it back into range.
int Row(int position) { return ((position - 1) % 7 + 7) % 7; }

}  // namespace

std::vector<DayOfWeek> CallNotifications::DefaultSchedule() {
    std::vector<DayOfWeek> days;
    for (const char* name : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        days.push_back(DayOfWeek{name, true, "20:00"});
    return days;
}

int CallNotifications::WeekdayNumber(const LocalDateTime& date) {
    LocalDateTime midnight = date;
    // With the time of day cleared the division by kDay is exact, so a date before 1970 is not
    // rounded toward zero onto the wrong day.
    midnight.hour = midnight.minute = midnight.second = 0;
    const int64_t days = midnight.ToSeconds() / kDay;
    return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

bool CallNotifications::Allows(int row) const {
    if (row < 0 || row >= static_cast<int>(dayOfWeek.size())) return false;
    const DayOfWeek& day = dayOfWeek[static_cast<size_t>(row)];
    return day.alowRemind && ParseTimeOfDay(day.time).has_value();
}

int CallNotifications::CountToDate(int p) const {
    // Seven steps visit each row once, so a miss means the whole table is closed. 0 means the day
    // at p itself qualifies.
    for (int k = 0; k < 7; ++k)
        if (Allows(Row(p + k))) return k;
    return -1;
}

int64_t CallNotifications::SecondOnDate(int k, const LocalDateTime& now) const {
    if (k < 0 || k >= static_cast<int>(dayOfWeek.size())) return 0;
    const std::optional<int> at = ParseTimeOfDay(dayOfWeek[static_cast<size_t>(k)].time);
    if (!at) return 0;
    return *at - (now.hour * 3600 + now.minute * 60 + now.second);
}

std::optional<CallNotifications::Reminder> CallNotifications::NextReminder(const LocalDateTime& now) const {
    // A negative minDate counts as 0, which lets today be considered.
    const int ahead = std::max(0, minDate);
    // Position of the first possible day in a week that starts on Monday (Sunday's number is 0).
    int p = ahead + WeekdayNumber(now);
    int days = ahead;
    // Wednesday 21:00 with every day at 20:00 and minDate 0: the first try gives 72000 - 75600 =
    // -3600, the second, from Thursday, 86400 - 3600 = 82800. Two tries are enough, because a day
    // or more ahead outweighs the at most 86399 seconds that SecondOnDate can subtract.
    for (int tries = 0; tries < 2; ++tries) {
        const int r = CountToDate(p);
        if (r < 0) return std::nullopt;
        days += r;
        p += r;
        const int64_t delay = days * kDay + SecondOnDate(Row(p), now);
        if (delay > 0) return Reminder{days, delay};
        // Only today can be behind us (no minimum days ahead): go on from tomorrow.
        days += 1;
        p += 1;
    }
    return std::nullopt;
}

void CallNotifications::ScheduleReminder() {
    // Cancelling comes before the search, so a schedule that no longer allows a day also drops the
    // reminder set by an earlier start.
    LocalNotification::CancelNotification(kReminderId);
    const std::optional<Reminder> next = NextReminder(DeviceClock::Now());
    if (!next) {
        Log::Info("no reminder: the schedule allows no day");
        return;
    }
    // The delay is 64-bit while timeDelay is an int, so a very large minDate is capped here
    // instead of wrapping to a negative delay.
    timeDelay = static_cast<int>(std::min<int64_t>(next->delay, std::numeric_limits<int>::max()));
    Log::Info("=====\nRimind after: " + std::to_string(next->days) + " days count down: " + std::to_string(timeDelay) +
              " secs\n======");
    const std::string title(AllLanguages::Text("notifiTitle"));
    const std::string message(AllLanguages::Text("notifiContent"));
    const glm::vec4 color(1.0f, 68.0f / 255.0f, 68.0f / 255.0f, 1.0f);  // RGBA 255, 68, 68, 255
    if (loopRemind)
        LocalNotification::SendRepeatingNotification(kReminderId, timeDelay, timeDelay, title, message, color, true,
                                                     true, true, kBigIcon);
    else
        LocalNotification::SendNotification(kReminderId, timeDelay, title, message, color, true, true, true, kBigIcon,
                                            LocalNotification::NotificationExecuteMode::Inexact);
}

void CallNotifications::Start() { ScheduleReminder(); }

}  // namespace rl
