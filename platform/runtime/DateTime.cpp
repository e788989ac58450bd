/*
 * Does calendar and time zone arithmetic on a count of ticks that starts at 0 on 1 January of year
 * 1. The constructors check date and time fields and turn them into ticks, and the getters split
 * the ticks back into a date. Additions of a duration go through AddTicks, while AddMonths and
 * AddYears work on the split date. Conversions between local time and UTC ask the C library for
 * the zone's offset, unless a fixed offset has been set for the whole process. ToBinary and
 * FromBinary build on the same offsets, because a local time is stored as its UTC instant.
 */
#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <stdexcept>

#include "platform/runtime/DateTimeFormat.h"
#include "platform/runtime/WallClock.h"

namespace Platform {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int kDaysPerYear = 365;
// Four years hold one leap day (1,461 days), a century lacks one of its 25 (36,524), and 400 years
// gain one back (146,097).
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
constexpr std::int64_t kMaxMillis = std::int64_t{3'652'059} * 86'400'000;   // days to year 10000
// The top bit of the binary form, which marks a local time.
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
// 2 to the power 62, by which ToBinary wraps a negative instant round.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// Entry m holds the days before month m + 1, so days[month] - days[month - 1] is a month's length,
// and the 13th entry makes that work for December.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void ThrowUnrepresentable() {
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
}

[[noreturn]] void ThrowOutOfCalendar() {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

// Counts the days in the full years before, with their leap days, then those in this year. For 1
// March 2000, y is 1999: 729,635 + 499 - 19 + 4 + 60 = 730,179 days.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) ThrowUnrepresentable();
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) ThrowUnrepresentable();
    const int y = year - 1;
    const std::int64_t n = std::int64_t{y} * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * kTicksPerDay;
}

// Second 60 is refused, so a leap second cannot be expressed.
std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (std::int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

std::int64_t MillisecondTicks(int millisecond) {
    if (millisecond < 0 || millisecond >= 1000) throw std::out_of_range("Millisecond must be between 0 and 999.");
    return std::int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// The reverse of DateToTicks: takes off whole blocks of 400, 100, 4 and 1 years, with `n` as the
// days still left.
DateParts SplitDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The last day of a 400-year block would otherwise fall into a fifth century. For 31 December
    // 2000, n is 146,096, and 146,096 / 36,524 is 4; the cap at 3 keeps the day in the year 2000.
    // The cap on y1 does the same for the last day of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;
    n -= y1 * kDaysPerYear;
    // The fourth year of a block is a leap year, except in a century's last block (y4 is 24),
    // where it must also close the 400 years.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so dividing by 32 cannot guess too late a month, and the
    // loop only steps forward. Day 59 of a common year starts at month 2 and moves on to 3, which
    // is 1 March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, m, n - days[m - 1] + 1, n + 1};
}

// --- the local zone ---

constexpr std::int64_t kNoTestOffset = INT64_MIN;
// Holds INT64_MIN rather than 0 when no offset is set, because 0 is a valid offset.
std::atomic<std::int64_t> testOffsetTicks{kNoTestOffset};

struct ZoneOffset {
    std::int64_t ticks;
    bool daylight;
};

// The offset in force at a UTC instant (given in ticks; may lie a little outside the calendar).
ZoneOffset OffsetAtUtc(std::int64_t utcTicks) {
    const std::int64_t fixed = testOffsetTicks.load(std::memory_order_relaxed);
    if (fixed != kNoTestOffset) return {fixed, false};
    const std::int64_t sinceEpoch = utcTicks - DateTime::UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    // Division rounds toward zero, but an instant before 1970 needs the second below it: one tick
    // before the epoch divides to 0 and belongs to second -1.
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr) return {0, false};
    return {static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond, parts.tm_isdst > 0};
}

// The offset that applies to a local wall-clock time. Around a change of offset the wall time can be
// ambiguous (both offsets fit) or skipped (neither fits): then the standard, non-daylight offset.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    const std::int64_t fixed = testOffsetTicks.load(std::memory_order_relaxed);
    if (fixed != kNoTestOffset) return fixed;
    // Looks a day to either side of the wall time; equal offsets there are taken to mean that no
    // change is near.
    const ZoneOffset before = OffsetAtUtc(localTicks - kTicksPerDay);
    const ZoneOffset after = OffsetAtUtc(localTicks + kTicksPerDay);
    if (before.ticks == after.ticks) return before.ticks;
    // An offset fits when the UTC instant it leads to really has that offset.
    const bool beforeFits = OffsetAtUtc(localTicks - before.ticks).ticks == before.ticks;
    const bool afterFits = OffsetAtUtc(localTicks - after.ticks).ticks == after.ticks;
    if (beforeFits != afterFits) return beforeFits ? before.ticks : after.ticks;
    // If clocks go from +1 to +2 hours at 02:00, then 02:30 is skipped, neither offset fits, and
    // +1 is used. When they go back from +2 to +1 at 03:00, 02:30 happens twice, both fit, and +1
    // is used again.
    return before.daylight ? after.ticks : before.ticks;
}

// Lets a zone conversion at either end of the calendar stop at the limit, where the constructor
// would throw.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < DateTime::MinTicks) return DateTime(DateTime::MinTicks, kind);
    if (ticks > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks, kind);
    return DateTime(ticks, kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    // An enum can hold any number cast to it, so the kind is checked as well.
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local) {
        throw std::invalid_argument("Invalid DateTimeKind value.");
    }
    *this = FromParts(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + MillisecondTicks(millisecond),
               kind) {}

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return SplitDate(Ticks()).year; }
int DateTime::Month() const { return SplitDate(Ticks()).month; }
int DateTime::Day() const { return SplitDate(Ticks()).day; }
int DateTime::DayOfYear() const { return SplitDate(Ticks()).dayOfYear; }

// Splits the ticks once for all three values, where Year, Month and Day would each split them
// again.
void DateTime::GetDate(int& year, int& month, int& day) const {
    const DateParts parts = SplitDate(Ticks());
    year = parts.year;
    month = parts.month;
    day = parts.day;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    const std::int64_t ticks = Ticks();
    // Compares with the room left on either side instead of adding first, because a huge value
    // would overflow the sum.
    if (value > MaxTicks - ticks || value < MinTicks - ticks) ThrowOutOfCalendar();
    return FromParts(ticks + value, Kind());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t ticks = Ticks();
    // Written out rather than passed to AddTicks as -value, since the smallest 64-bit number has
    // no positive counterpart.
    if (value.Ticks() > ticks - MinTicks || value.Ticks() < ticks - MaxTicks) ThrowOutOfCalendar();
    return FromParts(ticks - value.Ticks(), Kind());
}

namespace {
// A real count of `scale` milliseconds, rounded half away from zero to whole milliseconds.
std::int64_t RoundedMillis(double value, double scale) {
    // The cast below cuts toward zero, so half is added away from zero first: 1.5 becomes 2, -1.5
    // becomes -2, and 0.4 becomes 0.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Phrased as "not inside the range" so that NaN, which fails every comparison, is refused
    // before the cast.
    if (!(millis > static_cast<double>(-kMaxMillis) && millis < static_cast<double>(kMaxMillis))) {
        throw std::out_of_range("Value to add was out of range.");
    }
    return static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(RoundedMillis(value, 1.0)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(RoundedMillis(value, 1'000.0)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(RoundedMillis(value, 60'000.0)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(RoundedMillis(value, 3'600'000.0)); }
// A day is a fixed 24 hours here, whatever the local zone does in between.
DateTime DateTime::AddDays(double value) const { return AddTicks(RoundedMillis(value, 86'400'000.0)); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) throw std::out_of_range("Months value must be between +/-120000.");
    const DateParts parts = SplitDate(Ticks());
    int year = parts.year;
    int month = 0;
    const int i = parts.month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        // `i` counts months from January of the starting year, and below zero plain division would
        // round the wrong way. January less one month gives i = -1, so month 12 and year - 1; i =
        // -12 gives month 1 and also year - 1.
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    if (year < 1 || year > 9999) ThrowOutOfCalendar();
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. Adding months and taking them off again may therefore not lead back to the same
    // date.
    const int day = std::min(parts.day, DaysInMonth(year, month));
    return FromParts(DateToTicks(year, month, day) + Ticks() % kTicksPerDay, Kind());
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) throw std::out_of_range("Years value must be between +/-10000.");
    // The limit above keeps the product within the 120,000 months that AddMonths accepts.
    return AddMonths(years * 12);
}

// An unspecified kind is taken as local time here, whereas ToLocalTime takes it as UTC, so a value
// without a kind is shifted by either call.
DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    return Clamped(Ticks() - OffsetAtLocal(Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    return Clamped(Ticks() + OffsetAtUtc(Ticks()).ticks, DateTimeKind::Local);
}

TimeSpan DateTime::LocalUtcOffset(DateTime value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan(OffsetAtUtc(value.Ticks()).ticks);
    return TimeSpan(OffsetAtLocal(value.Ticks()));
}

// An empty option returns to the system's zone.
void DateTime::SetLocalOffsetForTests(std::optional<TimeSpan> offset) {
    testOffsetTicks.store(offset ? offset->Ticks() : kNoTestOffset, std::memory_order_relaxed);
}

std::int64_t DateTime::ToBinary() const {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    std::int64_t stored = Ticks() - OffsetAtLocal(Ticks());
    // Early in year 1, a zone ahead of UTC puts the instant below zero. Adding the ceiling keeps
    // the number positive and leaves the top bit free for the mark.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) == 0) {
        if (ticks > MaxTicks) {
            throw std::invalid_argument(
                "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
                "DateTime.MaxValue.Ticks.");
        }
        return FromParts(ticks, static_cast<DateTimeKind>(bits >> kKindShift));
    }
    // A local value: the UTC instant, stored below zero by wrapping around the 62-bit ceiling.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    std::int64_t offset = 0;
    // An instant outside the calendar takes the offset at the nearer end of it.
    if (ticks < MinTicks) {
        offset = OffsetAtLocal(MinTicks);
    } else if (ticks > MaxTicks) {
        offset = OffsetAtLocal(MaxTicks);
    } else {
        offset = OffsetAtUtc(ticks).ticks;
    }
    ticks += offset;
    // Moving up by a whole day brings the value back into the calendar with its time of day
    // unchanged.
    if (ticks < 0) ticks += kTicksPerDay;
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw std::invalid_argument(
            "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
            "DateTime.MaxValue.Ticks.");
    }
    return FromParts(ticks, DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view format) const { return DateTimeFormat::Format(*this, format); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             DateTimeStyles styles) {
    return DateTimeFormat::ParseExact(text, format, styles);
}

}  // namespace Platform
