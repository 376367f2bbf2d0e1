/*
 * Checks that the installed clock feeds DateTime's current time, that it can be swapped out again,
 * and that the system clock agrees with the standard library's time and local offset.
 */
#include "base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace base {
namespace {

TEST(ClockTest, FixedClockIsInstalledAndReset) {
    auto fixed = std::make_shared<FixedClock>(DateTime(2030, 6, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
    SetClock(fixed);
    EXPECT_EQ(CurrentClock(), fixed);
    fixed->Set(DateTime(2030, 6, 1, 9, 0, 0, DateTimeKind::Local));  // local times go in through the offset
    // 09:00 local at +2 hours is 07:00 UTC; 90 minutes later it is 08:30 UTC, which reads as 10:30
    // local.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 6, 1, 7, 0, 0));
    fixed->Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 6, 1, 10, 30, 0));

    ResetClock();
    EXPECT_NE(CurrentClock(), fixed);
    SetClock(fixed);
    // Installing null also takes the fixed clock out, just as a reset does.
    SetClock(nullptr);
    EXPECT_NE(CurrentClock(), fixed);
}

TEST(ClockTest, SystemClockFollowsTheOperatingSystem) {
    SystemClock system;
    const std::int64_t before = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch()).count();
    const DateTime now = system.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_LE(before, now.ToUnixTimeSeconds());
    EXPECT_LE(now.ToUnixTimeSeconds(), before + 60);

    const std::time_t t = static_cast<std::time_t>(now.ToUnixTimeSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff counts seconds east of UTC and is taken for the same instant, so daylight saving
    // cannot make the two differ.
    EXPECT_EQ(system.LocalOffset(now).Ticks(), local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace
}  // namespace base
