#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/DateTime.h"

namespace Platform {
namespace {

constexpr std::int64_t kNewYear2026 = 639'028'224'000'000'000;   // 2026-01-01 00:00:00

class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { DateTime::SetLocalOffsetForTests(std::nullopt); }
};

struct BinaryCase {
    TimeSpan offset;   // the local zone
    DateTime value;
    std::int64_t binary;
};

TEST_F(DateTimeTest, BinaryFormBothWays) {
    const TimeSpan plus2(2, 0, 0);
    const BinaryCase cases[] = {
        {TimeSpan::Zero, DateTime(kNewYear2026, DateTimeKind::Utc), 5'250'714'242'427'387'904},
        {TimeSpan::Zero, DateTime(kNewYear2026), kNewYear2026},
        {TimeSpan::Zero, DateTime(kNewYear2026, DateTimeKind::Local), -8'584'343'812'854'775'808},
        {plus2, DateTime(kNewYear2026, DateTimeKind::Local), -8'584'343'884'854'775'808},
        {plus2, DateTime(kNewYear2026, DateTimeKind::Utc), 5'250'714'242'427'387'904},
        {TimeSpan(-3, -30, 0), DateTime(2026, 6, 15, 8, 30, 0, DateTimeKind::Local).AddTicks(1'234'567),
         -8'584'200'820'853'541'241},
        // Local values whose UTC instant leaves the calendar wrap around the 62-bit ceiling.
        {plus2, DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local), -4'611'686'090'427'387'904},
        {TimeSpan(-5, 0, 0), DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local),
         -6'067'992'880'854'775'809},
        {plus2, DateTime::MinValue, 0},
    };
    for (const auto& c : cases) {
        DateTime::SetLocalOffsetForTests(c.offset);
        EXPECT_EQ(c.value.ToBinary(), c.binary) << c.value.ToString("o");
        const DateTime back = DateTime::FromBinary(c.binary);
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.binary;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.binary;
    }
}

TEST_F(DateTimeTest, BinaryLocalValueFollowsTheZoneItIsReadIn) {
    DateTime::SetLocalOffsetForTests(TimeSpan::Zero);
    const std::int64_t stored = DateTime(kNewYear2026, DateTimeKind::Local).ToBinary();
    DateTime::SetLocalOffsetForTests(TimeSpan(3, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2026, 1, 1, 3, 0, 0));
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

struct CalendarCase {
    int year, month, day;
    DayOfWeek dayOfWeek;
    int dayOfYear;
    int daysInMonth;
    bool leap;
};

TEST_F(DateTimeTest, CalendarFacts) {
    const CalendarCase cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1, 31, false},
        {1900, 3, 1, DayOfWeek::Thursday, 60, 31, false},
        {1900, 2, 28, DayOfWeek::Wednesday, 59, 28, false},
        {2000, 12, 31, DayOfWeek::Sunday, 366, 31, true},
        {2024, 2, 29, DayOfWeek::Thursday, 60, 29, true},
        {2026, 1, 1, DayOfWeek::Thursday, 1, 31, false},
        {9999, 12, 31, DayOfWeek::Friday, 365, 31, false},
    };
    for (const auto& c : cases) {
        const DateTime date(c.year, c.month, c.day, 13, 14, 15, 167);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.daysInMonth);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 14);
        EXPECT_EQ(date.Second(), 15);
        EXPECT_EQ(date.Millisecond(), 167);
        EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 14, 15, 167));
    }
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9'999));
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST_F(DateTimeTest, MonthArithmeticKeepsTheDayOrTakesTheLast) {
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-13), DateTime(2024, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Utc).AddMonths(25).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticAndComparison) {
    const DateTime start(2026, 1, 1);
    EXPECT_EQ(start.AddDays(1.5), DateTime(2026, 1, 2, 12, 0, 0));
    EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddHours(-1), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(start.AddMinutes(90) - start, TimeSpan(1, 30, 0));
    EXPECT_EQ(start + TimeSpan(1, 0, 0, 0) - TimeSpan(0, 0, 1), DateTime(2026, 1, 1, 23, 59, 59));
    EXPECT_DOUBLE_EQ((DateTime(2026, 1, 2, 12, 0, 0) - start).TotalDays(), 1.5);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(start.AddDays(1e10), std::out_of_range);

    // The kind takes no part in comparison.
    const DateTime utc(kNewYear2026, DateTimeKind::Utc);
    const DateTime local(kNewYear2026, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(local, utc.AddTicks(1));
    EXPECT_EQ(DateTime::Compare(utc.AddTicks(1), local), 1);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, ConversionsUseTheLocalOffsetAndStayInTheCalendar) {
    DateTime::SetLocalOffsetForTests(TimeSpan(2, 0, 0));
    const DateTime utc(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2026, 1, 1, 14, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified reads as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2026, 1, 1, 10, 0, 0));
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0).ToLocalTime(), DateTime(2026, 1, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime::LocalUtcOffset(utc), TimeSpan(2, 0, 0));
}

// The operating system's zone, here a daylight-saving rule given as a POSIX zone text.
class SystemZoneTest : public DateTimeTest {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        DateTimeTest::TearDown();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(SystemZoneTest, DaylightSavingAndItsEdges) {
    EXPECT_EQ(DateTime(2025, 1, 10, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2025, 1, 10, 7, 0, 0));
    EXPECT_EQ(DateTime(2025, 7, 10, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2025, 7, 10, 8, 0, 0));
    EXPECT_EQ(DateTime(2025, 7, 10, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2025, 7, 10, 12, 0, 0));
    // The repeated hour in November and the skipped one in March read as standard time.
    EXPECT_EQ(DateTime(2025, 11, 2, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2025, 11, 2, 6, 30, 0));
    EXPECT_EQ(DateTime(2025, 3, 9, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2025, 3, 9, 7, 30, 0));
    const DateTime summer(2025, 7, 10, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()), summer);
    EXPECT_EQ(summer.ToString("o"), "2025-07-10T08:00:00.0000000-04:00");
}

}  // namespace
}  // namespace Platform
