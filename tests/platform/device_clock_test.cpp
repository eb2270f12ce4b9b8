// Local dates and times, and the clock a scripted run can set.
#include "platform/device/device_clock.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace rl {
namespace {

// Checks that date text is accepted only in one exact form and for days that exist, that dates
// convert to seconds from 1970 and back, and that a clock set by hand advances with World frames.
// Parse rejects bad input, while Make pulls it into range. The set clock is global and stays until
// UseSystem.
TEST(LocalDateTime, ParsesOnlyRealDatesAndTimes) {
    auto t = LocalDateTime::Parse("2024-02-29 23:59:58");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToString(), "2024-02-29 23:59:58");
    for (const char* bad :
         {"2023-02-29 10:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01 10:60:00",
          "2024-1-01 10:00:00", "2024-01-01T10:00:00", "2024-01-0a 10:00:00", "0000-01-01 00:00:00", ""})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
}

TEST(LocalDateTime, CountsSecondsAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(LocalDateTime::Parse("1970-01-01 00:00:00")->ToSeconds(), 0);
    // 2000 is a leap year although it ends a century, so 1 March is day 11017, and 11017 * 86400
    // gives this value.
    EXPECT_EQ(LocalDateTime::Parse("2000-03-01 00:00:00")->ToSeconds(), 951868800);
    EXPECT_EQ(LocalDateTime::Parse("2019-12-31 23:59:59")->AddSeconds(1).ToString(), "2020-01-01 00:00:00");
    EXPECT_EQ(LocalDateTime::Parse("2024-02-28 12:00:00")->AddSeconds(86400).ToString(), "2024-02-29 12:00:00");
    // Times before 1970 are negative. The conversion back must round down to the previous day,
    // since rounding toward zero would put -1 on 1 January.
    EXPECT_EQ(LocalDateTime::Parse("1969-12-31 23:59:59")->ToSeconds(), -1);
    EXPECT_EQ(LocalDateTime::FromSeconds(-1).ToString(), "1969-12-31 23:59:59");
    // Each field is clamped separately: day 31 to 28 for February 2023, hour 25 to 23, minute -1
    // to 0 and second 99 to 59.
    EXPECT_EQ(LocalDateTime::Make(2023, 2, 31, 25, -1, 99).ToString(), "2023-02-28 23:00:59");
}

TEST(DeviceClock, ASetClockRunsOnWithTheEngineClock) {
    World::Reset();
    DeviceClock::Set(*LocalDateTime::Parse("2021-06-30 23:59:58"));
    EXPECT_TRUE(DeviceClock::isSet());
    EXPECT_EQ(DeviceClock::Now().ToString(), "2021-06-30 23:59:58");
    // This adds 2.5 s, reaching half a second past midnight. The fraction isn't printed, but it
    // still counts below.
    for (int i = 0; i < 5; ++i) World::Get().Frame(0.5);
    EXPECT_EQ(DeviceClock::Now().ToString(), "2021-07-01 00:00:00");
    World::Get().time.timeScale = 0;  // a paused game still sees the time of day pass
    // One more second of unscaled time makes 3.5 s in total, which prints as 00:00:01.
    for (int i = 0; i < 4; ++i) World::Get().Frame(0.25);
    EXPECT_EQ(DeviceClock::Now().ToString(), "2021-07-01 00:00:01");
    DeviceClock::UseSystem();
    EXPECT_FALSE(DeviceClock::isSet());
    EXPECT_GE(DeviceClock::Now().year, 2024);
}

}  // namespace
}  // namespace rl
