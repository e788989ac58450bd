/*
 * Checks TimeSpan as text, as components and totals, and in arithmetic at the ends of its range.
 * Expected values are mostly built with its constructors, whose meaning depends on the argument
 * count: one is ticks of 100 nanoseconds, three are hours, minutes and seconds, four put days in
 * front, and five add milliseconds at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/TimeSpan.h"

namespace Platform {
namespace {

struct TextCase {
    TimeSpan value;
    const char* text;
};

// Days appear only when they are not zero, and a fraction is written with all seven digits or left
// out. MinValue lies one tick further from zero than MaxValue, so its text cannot be parsed by
// negating a positive span.
TEST(TimeSpan, ConstantTextBothWays) {
    const TextCase cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(0, 0, -1), "-00:00:01"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(25, 0, 0), "1.01:00:00"},
        {-TimeSpan(3, 4, 5, 6, 7), "-3.04:05:06.0070000"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.value) << c.text;
    }
}

// Two parts mean hours and minutes, not minutes and seconds, and a lone number means days.
TEST(TimeSpan, ParseAcceptsTheShortForms) {
    const TextCase cases[] = {
        {TimeSpan(1, 2, 0), "1:2"},
        {TimeSpan(5, 0, 0, 0), " 5 "},
        {TimeSpan(0, 10, 20, 30, 500), "10:20:30.5"},
        {TimeSpan(0, 10, 20, 0, 500), "10:20:.5"},
        {TimeSpan(2, 3, 4, 0), "2.3:4"},
        {TimeSpan(0, 0, -1), "-0:0:1"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan::Parse(c.text), c.value) << c.text;
}

// Parts out of range are refused, not carried over, so 24:00:00 does not become one day. An eighth
// fraction digit is finer than a tick, and the last tick pattern is one past MaxValue.
TEST(TimeSpan, ParseRefusesMalformedText) {
    for (const char* text : {"", "-", "abc", "24:00:00", "00:60:00", "00:00:60", "1.24:00", "1:", "1.2.3",
                             "00:00:00.12345678", "10675199.02:48:05.4775808", "1:00 x", "+1:00"}) {
        EXPECT_EQ(TimeSpan::Parse(text), std::nullopt) << text;
    }
}

TEST(TimeSpan, ComponentsCarryTheSign) {
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    // 36 hours are 1.5 days: a total covers the whole span, while a component is only its own
    // part.
    EXPECT_DOUBLE_EQ(TimeSpan(1, 12, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000'000).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
    EXPECT_EQ(span.Duration(), TimeSpan(1, 2, 3, 4, 5));
}

TEST(TimeSpan, RealArgumentsRoundToWholeMilliseconds) {
    // 1000.5 milliseconds round away from zero to 1001, and the negative case mirrors it.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1'001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.0005).Ticks(), -1'001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(2), TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(0.5), TimeSpan(0, 0, 30));
    // 2.5 milliseconds become 3, which is 30,000 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5), TimeSpan(30'000));
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
}

TEST(TimeSpan, ArithmeticOutOfRangeThrows) {
    EXPECT_EQ(TimeSpan(0, 0, 90) - TimeSpan(0, 1, 0), TimeSpan(0, 0, 30));
    EXPECT_EQ(TimeSpan(0, 0, 10) * 1.5, TimeSpan(0, 0, 15));
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90) / TimeSpan(0, 1, 0), 1.5);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The positive counterpart of MinValue would be one tick above MaxValue.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, std::overflow_error);
    EXPECT_THROW(TimeSpan(0, 0, INT32_MAX, 0, 0) * 1e9, std::overflow_error);
    // The constructor reports a range error with a different exception type than the operators do.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), std::out_of_range);
}

}  // namespace
}  // namespace Platform
