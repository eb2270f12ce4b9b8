#pragma once
// Schedules the reminder that invites the player back, once per start of the game: at least
// minDate days ahead, on the first following day the schedule allows, at that day's time, in the
// current language, repeating at the same interval when loopRemind. The one reminder (id 1) is
// replaced on every start, so starting twice leaves a single one.
#include <cstdint>
#include <optional>
#include <vector>

#include "ads/notifications/day_of_week.h"
#include "platform/core/component.h"
#include "platform/device/local_date_time.h"

namespace rl {

class CallNotifications : public Behaviour<CallNotifications> {
public:
    static constexpr int kReminderId = 1;

    // Seven rows read by position, Monday first.
    std::vector<DayOfWeek> dayOfWeek = DefaultSchedule();
    int minDate = 4;       // the reminder comes at least this many days ahead
    int timeDelay = 10;    // the last computed delay in seconds
    bool loopRemind = true;

    struct Reminder {
        int days = 0;        // calendar days ahead
        int64_t delay = 0;   // seconds from now, always > 0
    };

    // The table the game ships with: every day allowed, at 20:00.
    static std::vector<DayOfWeek> DefaultSchedule();
    // Sunday 0 .. Saturday 6.
    static int WeekdayNumber(const LocalDateTime& date);

    // Extra days from the day at position p (its row is p − 1, counted on round the week) to the
    // first day whose row allows a reminder and has a readable time; -1 when no row does.
    int CountToDate(int p) const;
    // Seconds from now's time of day to row k's time; negative once it has passed; 0 for a row
    // that is missing or unreadable.
    int64_t SecondOnDate(int k, const LocalDateTime& now) const;
    // The next reminder from `now`; nothing when the schedule allows no day.
    std::optional<Reminder> NextReminder(const LocalDateTime& now) const;

    // Cancels reminder 1 and schedules the next one from the device clock.
    void ScheduleReminder();

    void Start() override;

private:
    bool Allows(int row) const;
};

}  // namespace rl
