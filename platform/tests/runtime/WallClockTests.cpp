/*
 * Checks that DateTime takes its current time from WallClock when a source is set and from the
 * system clock after a reset. Both the source and the local offset are global, so the fixture
 * restores them after each test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/runtime/WallClock.h"

namespace Platform {
namespace {

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        WallClock::Reset();
        DateTime::SetLocalOffsetForTests(std::nullopt);
    }
};

TEST_F(WallClockTest, ASetSourceDrivesNowAndUtcNow) {
    DateTime::SetLocalOffsetForTests(TimeSpan(2, 0, 0));
    DateTime current(2026, 1, 1, 23, 0, 0, DateTimeKind::Utc);
    // Captured by reference, so each later assignment to current moves the clock without another
    // Set.
    WallClock::Set([&current] { return current; });
    EXPECT_TRUE(WallClock::IsReplaced());
    EXPECT_EQ(DateTime::UtcNow(), current);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 23:00 UTC plus two hours falls on the next day, which also changes Today. Equality here
    // ignores the kind, so the kind is checked separately.
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 2, 1, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 2));

    current = current.AddMinutes(5);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 23, 5, 0));

    // A local answer is converted, an unspecified one taken as UTC.
    current = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Local);
    // Local noon at an offset of two hours is 10:00 UTC.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 10, 0, 0));
    current = DateTime(2026, 1, 1, 12, 0, 0);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 12, 0, 0));
}

TEST_F(WallClockTest, ResetReturnsToTheSystemClock) {
    WallClock::Set([] { return DateTime::MinValue; });
    WallClock::Reset();
    EXPECT_FALSE(WallClock::IsReplaced());
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, hence ten per microsecond.
    const std::int64_t expected =
        DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(system).count() * 10;
    // The two clock readings are taken at different moments, so a minute of difference is allowed.
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().Ticks()), static_cast<double>(expected),
                static_cast<double>(TimeSpan::TicksPerMinute));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace Platform
