/*
 * Checks a clock that can be shifted by stored month, day, hour and minute offsets, and the date
 * helpers built beside it: period keys, serialization and day arithmetic. The offsets are read
 * from the preferences at first use and then kept for the process. Tests that write them directly
 * therefore do so before asking for a date, while TimeTravel changes the kept values, stores them
 * and notifies listeners.
 */
#include "game/shell/time/DateExtension.h"

#include <gmock/gmock.h>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;

// The fixture's clock starts on Monday 2026-01-05 12:00 UTC; local time is UTC here.
class DateExtensionTest : public Tests::GameFixture {
protected:
    // The local offset is static and would otherwise come from the machine running the tests. The
    // destructor clears it again with nullopt so that it does not leak into other tests.
    DateExtensionTest() { DateTime::SetLocalOffsetForTests(TimeSpan::Zero); }
    ~DateExtensionTest() override { DateTime::SetLocalOffsetForTests(std::nullopt); }
};

// 31 January plus one month has no matching day in 2026, so the day is cut to 28 February. The
// time of day stays at 12:00, and Today drops it.
TEST_F(DateExtensionTest, MonthOffsetOnTheLastDayOfJanuaryLandsOnTheLastDayOfFebruary) {
    App().Preferences().SetInt(DateExtension::TIME_TRAVELLED_MONTH_COUNT_KEY, 1);
    App().AdvanceClock(26 * 86400.0);   // 2026-01-31 12:00
    EXPECT_EQ(DateExtension::Now(), DateTime(2026, 2, 28, 12, 0, 0));
    EXPECT_EQ(DateExtension::UtcNow(), DateTime(2026, 2, 28, 12, 0, 0));
    EXPECT_EQ(DateExtension::Today(), DateTime(2026, 2, 28));
}

// The order matters because the month step cuts the day. Taking the two days off first would give
// 29 January, then 28 February, and with 13:30 added 1 March 01:30 instead of 27 February 01:30.
TEST_F(DateExtensionTest, OffsetsApplyMonthsThenDaysThenHoursThenMinutes) {
    auto& prefs = App().Preferences();
    prefs.SetInt(DateExtension::TIME_TRAVELLED_MONTH_COUNT_KEY, 1);
    prefs.SetInt(DateExtension::TIME_TRAVELLED_DAY_COUNT_KEY, -2);
    prefs.SetInt(DateExtension::TIME_TRAVELLED_HOUR_COUNT_KEY, 13);
    prefs.SetInt(DateExtension::TIME_TRAVELLED_MINUTE_COUNT_KEY, 30);
    App().AdvanceClock(26 * 86400.0);   // 31 Jan → 28 Feb → 26 Feb → 27 Feb 01:00 → 01:30
    EXPECT_EQ(DateExtension::Now(), DateTime(2026, 2, 27, 1, 30, 0));
}

TEST_F(DateExtensionTest, TimeTravelMovesTodayAtOnceSurvivesARestartAndNotifiesOnce) {
    int notified = 0;
    DateExtension::AddTimeTravelledListener(
        Lanmere::Tandrel::Listener<void()>::FromCallable([&notified] { ++notified; }));
    DateExtension::TimeTravel(1, 0, 0, 0);
    EXPECT_EQ(DateExtension::Today(), DateTime(2026, 1, 6));
    EXPECT_EQ(notified, 1);

    Restart();
    DateExtension::ResetForTests();   // a new process reads the offsets again
    EXPECT_EQ(DateExtension::TimeTravelledDayCount(), 1);
    EXPECT_EQ(DateExtension::Today(), DateTime(2026, 1, 6));
    // Loading stored offsets is not a time travel, so the listener is not called again.
    EXPECT_EQ(notified, 1);
}

TEST_F(DateExtensionTest, OffsetsAreReadOncePerProcess) {
    // This first call reads the offsets, with the day count still absent. The 3 written afterwards
    // is ignored, as a direct write to the preferences does not reach the values already in use.
    EXPECT_EQ(DateExtension::Today(), DateTime(2026, 1, 5));
    App().Preferences().SetInt(DateExtension::TIME_TRAVELLED_DAY_COUNT_KEY, 3);
    EXPECT_EQ(DateExtension::Today(), DateTime(2026, 1, 5));
}

TEST_F(DateExtensionTest, AFailingTimeTravelListenerDoesNotStopTheNext) {
    App().Settings().IsDevelopmentBuild = false;   // a release build reports and goes on
    bool secondRan = false;
    // The throwing listener is added first, so the second can run only if the exception is caught
    // between the two calls.
    DateExtension::AddTimeTravelledListener(Lanmere::Tandrel::Listener<void()>::FromCallable(
        [] { throw std::runtime_error("calendar broke"); }, "Replan"));
    DateExtension::AddTimeTravelledListener(
        Lanmere::Tandrel::Listener<void()>::FromCallable([&secondRan] { secondRan = true; }));
    DateExtension::TimeTravel(0, 0, 1, 0);
    EXPECT_TRUE(secondRan);
}

// The index runs from 0 for Monday to 6 for Sunday, so the weekend is 5 and 6.
TEST(DateExtension, DayIndexStartsOnMondayAndWeekendIsSaturdayAndSunday) {
    const DateTime monday(2026, 1, 5);
    for (int i = 0; i < 7; ++i) {
        const DateTime day = monday.AddDays(i);
        EXPECT_EQ(DateExtension::GetDayOfWeek(day), i);
        EXPECT_EQ(DateExtension::IsWeekend(day), i >= 5) << i;
    }
}

// Expected results for one date. The number in the week key is one higher than weekOfYear, because
// the key counts from 1 and the plain index from 0.
struct KeyCase {
    DateTime date;
    const char* day;
    const char* week;
    const char* month;
    int weekOfYear;
};

// The week index counts the Mondays after 1 January up to the date. 5 March 2025 lies in the week
// of 3 March, the ninth such Monday, so the index is 9 and the key "10|2025". The count starts
// over at New Year: 31 December 2024 and 1 January 2025 are neighbours in one calendar week but
// get "53|2024" and "1|2025". Days and months carry no leading zeros.
TEST(DateExtension, DayWeekAndMonthKeys) {
    const KeyCase cases[] = {
        {DateTime(2025, 3, 5), "5-3-2025", "10|2025", "3.2025", 9},
        {DateTime(2024, 12, 31), "31-12-2024", "53|2024", "12.2024", 52},
        {DateTime(2025, 1, 1), "1-1-2025", "1|2025", "1.2025", 0},
        {DateTime(2025, 1, 6), "6-1-2025", "2|2025", "1.2025", 1},   // the first Monday starts week 2
        {DateTime(2023, 1, 1, 23, 0, 0), "1-1-2023", "1|2023", "1.2023", 0},   // a Sunday
        {DateTime(2023, 1, 2), "2-1-2023", "2|2023", "1.2023", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateExtension::GetDayKey(c.date), c.day);
        EXPECT_EQ(DateExtension::GetWeekKey(c.date), c.week);
        EXPECT_EQ(DateExtension::GetMonthKey(c.date), c.month);
        EXPECT_EQ(DateExtension::GetWeekOfYear(c.date), c.weekOfYear) << c.day;
    }
}

// Hours, minutes, seconds and milliseconds are taken off, but the 7 ticks below a millisecond
// remain in the key. The kind is kept in the top bits: bit 62 marks UTC, and an unspecified date
// has none set. The same day therefore gives different keys for different kinds.
TEST(DateExtension, DayLongKeyDropsTheTimeDownToTheMillisecond) {
    const DateTime utc = DateTime(2025, 3, 5, 17, 45, 12, 345, DateTimeKind::Utc).AddTicks(7);
    const std::int64_t expected = (DateTime(2025, 3, 5).Ticks() + 7) | (std::int64_t{1} << 62);
    EXPECT_EQ(DateExtension::GetDayLongKey(utc), std::to_string(expected));
    const DateTime unspecified(2025, 3, 5, 8, 0, 0);
    EXPECT_EQ(DateExtension::GetDayLongKey(unspecified), std::to_string(DateTime(2025, 3, 5).Ticks()));
}

// A tick is 100 ns, so seven decimals hold the full value: 345 ms and 6789 ticks become .3456789.
// The suffix carries the kind: Z for UTC, nothing for unspecified, an offset for local.
TEST(DateExtension, SerializedDatesReadBackWithTheirKind) {
    const DateTime utc = DateTime(2025, 3, 5, 17, 45, 12, 345, DateTimeKind::Utc).AddTicks(6789);
    const std::string text = DateExtension::SerializeDateTime(utc);
    EXPECT_EQ(text, "2025-03-05T17:45:12.3456789Z");
    const DateTime back = DateExtension::DeserializeDateTime(text);
    // Ticks and kind are checked separately, since comparing two dates does not compare their
    // kinds.
    EXPECT_EQ(back.Ticks(), utc.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);

    const DateTime unspecified(2025, 3, 5, 8, 0, 0);
    EXPECT_EQ(DateExtension::SerializeDateTime(unspecified), "2025-03-05T08:00:00.0000000");
    EXPECT_EQ(DateExtension::DeserializeDateTime("2025-03-05T08:00:00.0000000").Kind(), DateTimeKind::Unspecified);

    // Gives local time an offset that differs from UTC, so a missing conversion would show in the
    // results below.
    DateTime::SetLocalOffsetForTests(TimeSpan::FromHours(2));
    const DateTime local(2025, 3, 5, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateExtension::SerializeDateTime(local), "2025-03-05T08:00:00.0000000+02:00");
    // Text with a foreign offset is converted to local time; the +05:00 itself is not kept.
    const DateTime fromOffset = DateExtension::DeserializeDateTime("2025-03-05T08:00:00.0000000+05:00");
    EXPECT_EQ(fromOffset.Kind(), DateTimeKind::Local);
    EXPECT_EQ(fromOffset, DateTime(2025, 3, 5, 5, 0, 0));   // 03:00 UTC is 05:00 here
    // This test has no fixture to clear the offset, so it does so itself.
    DateTime::SetLocalOffsetForTests(std::nullopt);
}

class DateExtensionTextTest : public Tests::GameFixture {};

// Empty text counts as no date and is silent, while unreadable text leaves one warning that quotes
// it. Both give the same date, so a caller cannot tell them apart from the result.
TEST_F(DateExtensionTextTest, EmptyOrUnreadableTextGivesTheUnixEpoch) {
    EXPECT_EQ(DateExtension::DeserializeDateTime(""), DateTime::UnixEpoch);
    EXPECT_EQ(DateExtension::DeserializeDateTime("").Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(SdkLines(Platform::Engine::LogType::Warning).empty());

    const DateTime broken = DateExtension::DeserializeDateTime("yesterday");
    EXPECT_EQ(broken, DateTime::UnixEpoch);
    EXPECT_EQ(broken.Kind(), DateTimeKind::Utc);
    EXPECT_THAT(SdkLines(Platform::Engine::LogType::Warning),
                ::testing::ElementsAre("CORVANE/DATE: Unreadable date text, the Unix epoch is used instead: yesterday"));
}

// 36 hours are 1.5 days and 60 hours are 2.5, and both round to 2, the nearest even number; 84
// hours are 3.5 and give 4. Half a day either way gives 0. The result counts elapsed time, not
// midnights passed.
TEST(DateExtension, DifferenceOfDaysRoundsHalvesToEven) {
    const DateTime from(2026, 1, 5, 12, 0, 0);
    const std::pair<double, int> cases[] = {{36, 2}, {60, 2}, {-12, 0}, {12, 0}, {84, 4}, {-36, -2}, {47, 2}};
    for (const auto& [hours, days] : cases) {
        EXPECT_EQ(DateExtension::DifferenceOfDays(from, from.AddHours(hours)), days) << hours;
    }
}

// The distance lies between 1 and 7 days. Asking on a Monday for Monday gives 7 and never 0, so
// the result cannot be the starting date.
TEST(DateExtension, NextDayOfWeekIsStrictlyAfterAndKeepsTheTime) {
    const DateTime monday(2026, 1, 5, 9, 30, 0);
    EXPECT_EQ(DateExtension::GetDateOfNextDayOfWeek(monday, DayOfWeek::Monday), DateTime(2026, 1, 12, 9, 30, 0));
    EXPECT_EQ(DateExtension::GetDateOfNextDayOfWeek(monday, DayOfWeek::Tuesday), DateTime(2026, 1, 6, 9, 30, 0));
    EXPECT_EQ(DateExtension::GetDateOfNextDayOfWeek(monday, DayOfWeek::Sunday), DateTime(2026, 1, 11, 9, 30, 0));
    EXPECT_EQ(DateExtension::GetDaysUntilNextDayOfWeek(monday, DayOfWeek::Monday), 7);
    EXPECT_EQ(DateExtension::GetDaysUntilNextDayOfWeek(monday, DayOfWeek::Wednesday), 2);
    EXPECT_EQ(DateExtension::PreviousDay(monday), DateTime(2026, 1, 4, 9, 30, 0));
    EXPECT_EQ(DateExtension::DaysInMonth(DateTime(2024, 2, 10)), 29);
}

}  // namespace
}  // namespace Game
