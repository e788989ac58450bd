#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/TimeSpan.h"

namespace Platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// How ParseExact treats white space and time zones (flags, combined with |).
enum class DateTimeStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,
    AllowWhiteSpaces = 7,
    NoCurrentDateDefault = 8,   // a text without a date lies on 0001-01-01, not on today
    AdjustToUniversal = 16,     // a text with a zone gives UTC instead of local time
    AssumeLocal = 32,           // a text without a zone is local time
    AssumeUniversal = 64,       // a text without a zone is UTC
    RoundtripKind = 128,        // "Z" gives a UTC value instead of local time
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// A date and time: 100-nanosecond ticks since 0001-01-01 00:00:00 (up to 9999-12-31, one tick
// before midnight) and a kind, behaving as the base library of the system's runtime.
// - Comparison looks at the ticks only, never at the kind.
// - Local time is the operating system's zone (localtime_r), or a fixed offset a test sets. An
//   unspecified value is read as local by ToUniversalTime and as UTC by ToLocalTime; conversions
//   that leave the calendar give MinValue or MaxValue. An ambiguous local time (the repeated hour in
//   autumn) and a skipped one read with the zone's standard offset.
// - Add* with a real argument round to the nearest whole millisecond; AddMonths keeps the day where
//   the month has it and otherwise takes the month's last day.
// - Arguments or results outside the calendar throw std::out_of_range.
// - Now and UtcNow read the process-wide WallClock, which tests replace.
// Formatting and parsing (invariant culture) live in DateTimeFormat.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;   // 1970-01-01 00:00:00 UTC

    constexpr DateTime() = default;   // MinValue
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();   // Now at 00:00, local

    constexpr std::int64_t Ticks() const { return static_cast<std::int64_t>(data_ & kTicksMask); }
    constexpr DateTimeKind Kind() const { return static_cast<DateTimeKind>(data_ >> kKindShift); }

    DateTime Date() const { return FromParts(Ticks() - Ticks() % TimeSpan::TicksPerDay, Kind()); }
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Platform::DayOfWeek DayOfWeek() const {
        return static_cast<Platform::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
    }
    int Hour() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000); }
    // Year, month and day in one pass.
    void GetDate(int& year, int& month, int& day) const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(Ticks() - other.Ticks()); }
    DateTime Subtract(TimeSpan value) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    constexpr bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }
    static constexpr int Compare(DateTime a, DateTime b) { return a < b ? -1 : (a > b ? 1 : 0); }

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return FromParts(value.Ticks(), kind); }
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The local zone's offset from UTC at this moment: a UTC value is read as an instant, any other
    // as a local wall-clock time.
    static TimeSpan LocalUtcOffset(DateTime value);
    // Replaces the operating system's zone with a fixed offset (nullopt restores it). Process-wide.
    static void SetLocalOffsetForTests(std::optional<TimeSpan> offset);

    // The 64-bit form: ticks in bits 0-61, kind in bits 62-63; a local value holds its UTC instant,
    // so it reads as negative. FromBinary turns a local one back into local time and throws
    // std::invalid_argument when the ticks lie outside the calendar.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // Formats with a standard ("o", "s", "u", "G", "d", …) or custom ("yyyyMMdd") format in the
    // invariant culture; empty means "G" ("MM/dd/yyyy HH:mm:ss"). An invalid format throws
    // std::invalid_argument.
    std::string ToString(std::string_view format = {}) const;
    // Reads a text that matches the format exactly; nullopt for a malformed text or format.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeStyles styles = DateTimeStyles::None);

private:
    static constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
    static constexpr int kKindShift = 62;

    static constexpr DateTime FromParts(std::int64_t ticks, DateTimeKind kind) {
        DateTime value;
        value.data_ = static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << kKindShift);
        return value;
    }

    std::uint64_t data_ = 0;
};

inline constexpr DateTime DateTime::MinValue = DateTime::FromParts(MinTicks, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::MaxValue = DateTime::FromParts(MaxTicks, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::UnixEpoch = DateTime::FromParts(UnixEpochTicks, DateTimeKind::Utc);

}  // namespace Platform
