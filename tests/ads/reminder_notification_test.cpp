// The come-back reminder: when it falls for a schedule, a weekday and a time of day; what reaches
// the device's notification service; the desktop timer commands; and runs that must not schedule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/notifications/call_notifications.h"
#include "ads/notifications/local_notification.h"
#include "core/modules.h"
#include "localization/all_languages.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/device/device_clock.h"
#include "platform/device/notification_scheduler.h"
#include "platform/device/systemd_notification_scheduler.h"

namespace rl {
namespace {

// Checks the come-back reminder by putting a recording scheduler where the device's notification
// service would be. The fixture installs that recorder and adds the component to a fresh world; a
// test then sets the schedule table or the clock and calls NextReminder for the bare calculation,
// or ScheduleReminder for the path down to the recorded request. Delays are worked out in seconds
// and reach the scheduler in milliseconds. The closing tests use no component: they check the
// fallback scheduler and the argument vectors built for the desktop timer.
constexpr int64_t kDay = 86400, kHour = 3600;

// Remembers what it was asked, in order.
class RecordingScheduler : public NotificationScheduler {
public:
    bool available = true;
    // Cancels and sets share one list so that a test can check their order, not just their number.
    std::vector<std::string> calls;
    std::vector<NotificationRequest> scheduled;
    // Writes the reason on both paths, so a reason left from an earlier call is cleared once the
    // service is available.
    bool Available(std::string& why) override {
        why = available ? "" : "no service";
        return available;
    }
    bool Schedule(const NotificationRequest& r, std::string&) override {
        calls.push_back("set " + std::to_string(r.id));
        scheduled.push_back(r);
        return true;
    }
    bool Cancel(int id, std::string&) override {
        calls.push_back("cancel " + std::to_string(id));
        return true;
    }
};

class ReminderTest : public ::testing::Test {
protected:
    // Shared with the scheduler registry, so the test reads the same object the component's
    // requests end up in.
    std::shared_ptr<RecordingScheduler> device = std::make_shared<RecordingScheduler>();
    CallNotifications* call = nullptr;

    // Headless mode must be off here, since a headless run schedules nothing and the recorder
    // would stay empty. Adding the component does not schedule yet: its Start runs with the first
    // world frame, so a test can still change its fields or the clock.
    void SetUp() override {
        World::Reset();
        Application::SetHeadless(false);
        NotificationScheduler::Install(device);
        Modules::indexLanguage = 0;
        GameObject* holder = GameObject::Create("ListResources");
        call = holder->AddComponent<CallNotifications>();
    }
    // The installed scheduler, the clock, the headless flag and the language outlive a test, so
    // they are put back here even when only some tests change them.
    void TearDown() override {
        NotificationScheduler::Install(nullptr);
        DeviceClock::UseSystem();
        Application::SetHeadless(false);
        Modules::indexLanguage = 0;
    }
};

// 2024-01-01 was a Monday.
LocalDateTime On(int day, int hour, int minute) { return LocalDateTime::Make(2024, 1, day, hour, minute, 0); }

// Rows count from Monday as 0, unlike WeekdayNumber, where Sunday is 0; row 2 is Wednesday. A row
// of -1 matches nothing and gives a week with each day switched off.
std::vector<DayOfWeek> OnlyDay(int row, const char* time = "20:00") {
    std::vector<DayOfWeek> week = CallNotifications::DefaultSchedule();
    for (int i = 0; i < 7; ++i) {
        week[static_cast<size_t>(i)].alowRemind = i == row;
        week[static_cast<size_t>(i)].time = time;
    }
    return week;
}

// Times right next to midnight must not shift the day. The 1969 date lies before the Unix epoch,
// where a count of days turns negative, and must still come out as Wednesday, 3.
TEST_F(ReminderTest, WeekdayNumbersStartOnSunday) {
    EXPECT_EQ(CallNotifications::WeekdayNumber(On(1, 12, 0)), 1);  // Monday
    EXPECT_EQ(CallNotifications::WeekdayNumber(On(6, 23, 59)), 6);  // Saturday
    EXPECT_EQ(CallNotifications::WeekdayNumber(On(7, 0, 0)), 0);   // Sunday
    EXPECT_EQ(CallNotifications::WeekdayNumber(LocalDateTime::Make(1969, 12, 31, 8, 0, 0)), 3);
}

TEST_F(ReminderTest, DelayForScheduleWeekdayAndTime) {
    std::vector<DayOfWeek> fridayMorning = CallNotifications::DefaultSchedule();
    // Row 4 is Friday, the day that four days ahead of Monday lands on, so these variants change
    // exactly the target day.
    fridayMorning[4].time = "09:15";
    std::vector<DayOfWeek> fridayOff = CallNotifications::DefaultSchedule();
    fridayOff[4].alowRemind = false;
    std::vector<DayOfWeek> fridayBroken = CallNotifications::DefaultSchedule();
    fridayBroken[4].time = "late";
    std::vector<DayOfWeek> shortWeek = CallNotifications::DefaultSchedule();
    // Keeps Monday to Wednesday. From Monday the search begins at Friday, finds no row up to
    // Sunday, and stops at the next Monday, 7 days on.
    shortWeek.resize(3);
    struct Case {
        const char* what;
        std::vector<DayOfWeek> week;
        // The smallest number of days ahead to consider; 0 lets today count while its time is
        // still to come.
        int minDate;
        LocalDateTime now;
        int days;
        // Seconds from now to the reminder: whole days plus the difference between the two times
        // of day, which may be negative.
        int64_t delay;
    };
    // Monday 18:00 with four days ahead gives Friday 20:00: 4 * 86400 + 7200 = 352800 seconds.
    // With Friday set to 09:15 the time of day is 8 h 45 min earlier than now, so 345600 - 31500 =
    // 314100. Where only Wednesday is allowed, the one two days on is too near, which leaves the
    // one after 9 days.
    const std::vector<Case> cases = {
        {"Monday 18:00, every day at 20:00", CallNotifications::DefaultSchedule(), 4, On(1, 18, 0), 4, 4 * kDay + 2 * kHour},
        {"Monday 21:30: earlier in the day four days on", CallNotifications::DefaultSchedule(), 4, On(1, 21, 30), 4,
         4 * kDay - 3 * kHour / 2},
        {"Saturday: the target wraps into next week", CallNotifications::DefaultSchedule(), 4, On(6, 18, 0), 4,
         4 * kDay + 2 * kHour},
        {"the target day's own time", fridayMorning, 4, On(1, 18, 0), 4, 4 * kDay - 8 * kHour - 45 * 60},
        {"target day off: the next allowed one", fridayOff, 4, On(1, 18, 0), 5, 5 * kDay + 2 * kHour},
        {"target day's time unreadable: skipped", fridayBroken, 4, On(1, 18, 0), 5, 5 * kDay + 2 * kHour},
        {"only Wednesday: past the weekend to it", OnlyDay(2), 4, On(1, 18, 0), 9, 9 * kDay + 2 * kHour},
        {"only Wednesday, from Saturday", OnlyDay(2), 4, On(6, 18, 0), 4, 4 * kDay + 2 * kHour},
        {"only Monday, starting Monday, a week ahead", OnlyDay(0), 7, On(1, 18, 0), 7, 7 * kDay + 2 * kHour},
        {"no days ahead, later today", CallNotifications::DefaultSchedule(), 0, On(1, 18, 0), 0, 2 * kHour},
        {"today already past: tomorrow", CallNotifications::DefaultSchedule(), 0, On(1, 21, 30), 1,
         kDay - 3 * kHour / 2},
        {"today past, only today allowed: next week", OnlyDay(0), 0, On(1, 21, 30), 7, 7 * kDay - 3 * kHour / 2},
        {"today past, next allowed Thursday", OnlyDay(3, "08:00:30"), 0, On(4, 9, 0), 7, 7 * kDay - kHour + 30},
        {"a table of three rows: Monday next", shortWeek, 4, On(1, 18, 0), 7, 7 * kDay + 2 * kHour},
    };
    for (const Case& c : cases) {
        // One component serves the whole table, so both inputs are overwritten for each case. The
        // current time goes in as an argument, and the device clock plays no part.
        call->dayOfWeek = c.week;
        call->minDate = c.minDate;
        const auto next = call->NextReminder(c.now);
        // Must be an ASSERT: the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(next.has_value()) << c.what;
        EXPECT_EQ(next->days, c.days) << c.what;
        EXPECT_EQ(next->delay, c.delay) << c.what;
    }
}

// The old reminder is cancelled before the search for a day, so a schedule with no allowed day
// still clears what was set earlier.
TEST_F(ReminderTest, NoAllowedDaySchedulesNothing) {
    call->dayOfWeek = OnlyDay(-1);
    EXPECT_FALSE(call->NextReminder(On(1, 18, 0)).has_value());
    call->ScheduleReminder();
    EXPECT_EQ(device->calls, (std::vector<std::string>{"cancel 1"}));
}

TEST_F(ReminderTest, StartReplacesTheRepeatingReminderFromTheDeviceClock) {
    DeviceClock::Set(On(1, 18, 0));
    World::Get().Frame(0.016f);  // Start
    // Cancelling before setting the same id keeps a repeated start from piling up reminders.
    call->ScheduleReminder();    // a second start on the same day
    EXPECT_EQ(device->calls, (std::vector<std::string>{"cancel 1", "set 1", "cancel 1", "set 1"}));
    const NotificationRequest& r = device->scheduled.back();
    EXPECT_EQ(call->timeDelay, 4 * kDay + 2 * kHour);
    EXPECT_EQ(r.delayMs, (4 * kDay + 2 * kHour) * 1000);
    // The repeat interval equals the first delay, here 4 days and 2 hours, and is not rounded to
    // whole days or weeks.
    EXPECT_EQ(r.repeatMs, r.delayMs);
    EXPECT_EQ(r.bgColor, 0xFF4444);
    EXPECT_EQ(r.bigIcon, "app_icon");
    EXPECT_EQ(r.smallIcon, "notify_icon_small");
    EXPECT_EQ(r.ticker, r.message);
    EXPECT_TRUE(r.sound && r.vibrate && r.lights);
    EXPECT_EQ(r.activityClass, LocalNotification::mainActivityClassName);
}

// From Monday 21:30 to Friday 20:00 is 345600 - 5400 = 340200 seconds, or 340200000 ms. A repeat
// of 0 marks a reminder that fires once.
TEST_F(ReminderTest, OneShotWhenNotLooping) {
    DeviceClock::Set(On(1, 21, 30));
    call->loopRemind = false;
    call->ScheduleReminder();
    ASSERT_EQ(device->scheduled.size(), 1u);
    EXPECT_EQ(device->scheduled[0].delayMs, (4 * kDay - 3 * kHour / 2) * 1000);
    EXPECT_EQ(device->scheduled[0].repeatMs, 0);
    EXPECT_EQ(device->scheduled[0].executeMode, 0);
}

TEST_F(ReminderTest, TextsInTheCurrentLanguage) {
    DeviceClock::Set(On(1, 18, 0));
    for (int lang = 0; lang < AllLanguages::kLanguageCount; ++lang) {
        Modules::indexLanguage = lang;
        call->ScheduleReminder();
        // Taken anew in each round, because the vector may move its elements when the next request
        // is added.
        const NotificationRequest& r = device->scheduled.back();
        EXPECT_EQ(r.title, AllLanguages::Text("notifiTitle", lang)) << lang;
        EXPECT_EQ(r.message, AllLanguages::Text("notifiContent", lang)) << lang;
        EXPECT_NE(r.message, "notifiContent") << lang;
    }
    // One request was recorded per language in index order, so the position in the list is the
    // language index.
    EXPECT_EQ(device->scheduled[0].title, "Rushline");
    EXPECT_EQ(device->scheduled[0].message, "You can be the best! Hurry back and put your skills at test!");
    EXPECT_NE(device->scheduled[1].message, device->scheduled[0].message);
}

TEST_F(ReminderTest, TimeSpanOverloadUsesWholeSecondsAndWhite) {
    // The fraction is dropped, not rounded: 90.9 seconds become 90, then 90000 ms.
    LocalNotification::SendNotification(3, std::chrono::duration<double>(90.9), "t", "m");
    ASSERT_EQ(device->scheduled.size(), 1u);
    EXPECT_EQ(device->scheduled[0].delayMs, 90000);
    EXPECT_EQ(device->scheduled[0].bgColor, 0xFFFFFF);
    EXPECT_EQ(device->scheduled[0].repeatMs, 0);
}

TEST_F(ReminderTest, HeadlessRunSchedulesNothing) {
    Application::SetHeadless(true);
    DeviceClock::Set(On(1, 18, 0));
    call->ScheduleReminder();
    // Not even the cancel goes out, so a headless run leaves a reminder that is already set alone.
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(ReminderTest, WithoutAServiceTheGameCarriesOn) {
    device->available = false;
    call->ScheduleReminder();
    EXPECT_TRUE(device->calls.empty());
    // The delay is still worked out when it cannot be handed over. No clock is set in this test,
    // so only its sign can be checked.
    EXPECT_GT(call->timeDelay, 0);
}

TEST(ReminderSchedulerChoice, RunsWithoutAnInteractiveWindowNeverReachTheDesktop) {
    // Removes any installed scheduler, so that Current has to make its own choice; the cast below
    // gives null when that choice is not the desktop one.
    NotificationScheduler::Install(nullptr);
    EXPECT_FALSE(NotificationScheduler::PlaysInteractively());
    EXPECT_EQ(dynamic_cast<SystemdNotificationScheduler*>(&NotificationScheduler::Current()), nullptr);
}

using Args = std::vector<std::string>;

// Title and message are single elements of the vector, so quotes and semicolons pass unchanged.
// The dollar sign is doubled because systemd expands variables in a command line. The "--" ends
// notify-send's options, which lets a message such as "-u critical" arrive as text.
TEST(DesktopReminderCommands, ArgumentVectors) {
    NotificationRequest once;
    once.id = 1;
    once.delayMs = 352800 * 1000;
    once.title = "Rushline";
    once.message = "Come back -- now; rm -rf \"$HOME\" 'x'";
    EXPECT_EQ(SystemdNotificationScheduler::ScheduleArguments(once),
              (Args{"systemd-run", "--user", "--quiet", "--collect", "--on-active=352800", "--unit=rushline-reminder-1",
                    "notify-send", "--", "Rushline", "Come back -- now; rm -rf \"$$HOME\" 'x'"}));

    NotificationRequest repeating = once;
    repeating.id = 42;
    repeating.message = "-u critical";
    repeating.delayMs = 1500;  // part seconds round up
    // A nonzero repeat adds the OnUnitActiveSec property, which counts from the unit's last
    // activation; 340200000 ms become 340200 seconds.
    repeating.repeatMs = 340200 * 1000;
    EXPECT_EQ(SystemdNotificationScheduler::ScheduleArguments(repeating),
              (Args{"systemd-run", "--user", "--quiet", "--collect", "--on-active=2",
                    "--timer-property=OnUnitActiveSec=340200", "--unit=rushline-reminder-42", "notify-send", "--",
                    "Rushline", "-u critical"}));

    NotificationRequest now = once;
    // A delay of zero is raised to one second. Element 4 is the --on-active argument.
    now.delayMs = 0;
    EXPECT_EQ(SystemdNotificationScheduler::ScheduleArguments(now)[4], "--on-active=1");

    // Cancelling finds the timer by name alone, so this name must stay the one given to --unit,
    // with ".timer" added.
    EXPECT_EQ(SystemdNotificationScheduler::CancelArguments(1),
              (Args{"systemctl", "--user", "stop", "rushline-reminder-1.timer"}));
}

// Ids of -1 and 1000000 are refused with an empty vector, while 999999 still gives a unit name.
// Callers have to treat an empty vector as a refusal.
TEST(DesktopReminderCommands, InvalidIdsBuildNoCommand) {
    NotificationRequest bad;
    std::string error;
    for (int id : {-1, 1000000}) {
        bad.id = id;
        EXPECT_TRUE(SystemdNotificationScheduler::ScheduleArguments(bad).empty()) << id;
        EXPECT_TRUE(SystemdNotificationScheduler::CancelArguments(id).empty()) << id;
        SystemdNotificationScheduler desktop;
        EXPECT_FALSE(desktop.Schedule(bad, error)) << id;  // refused before anything is started
        EXPECT_NE(error.find("invalid"), std::string::npos);
    }
    EXPECT_EQ(SystemdNotificationScheduler::UnitName(999999), "rushline-reminder-999999");
}

}  // namespace
}  // namespace rl
