#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

namespace detail {
[[noreturn]] void ThrowTimeSpanOverflow();
}  // namespace detail

// A signed length of time in 100-nanosecond ticks, behaving as the base library of the system's
// runtime: the components (Days … Milliseconds) truncate toward zero and carry the sign, the Total*
// values are real numbers, and the From* functions taking a real number round to the nearest whole
// millisecond. Arithmetic that leaves the 64-bit range throws std::overflow_error; constructor
// arguments giving a length out of range throw std::out_of_range.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // Multiplied by the reciprocal of the unit, as the runtime does (so 1.5 days of ticks read as the
    // same double there and here).
    constexpr double TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
    double TotalMilliseconds() const;

    TimeSpan Add(TimeSpan other) const { return *this + other; }
    TimeSpan Subtract(TimeSpan other) const { return *this - other; }
    TimeSpan Negate() const { return -*this; }
    // The absolute length; MinValue has none and throws.
    TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }

    TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) detail::ThrowTimeSpanOverflow();
        return TimeSpan(sum);
    }
    TimeSpan operator-(TimeSpan other) const {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) detail::ThrowTimeSpanOverflow();
        return TimeSpan(difference);
    }
    TimeSpan operator-() const {
        if (ticks_ == INT64_MIN) detail::ThrowTimeSpanOverflow();
        return TimeSpan(-ticks_);
    }
    constexpr TimeSpan operator+() const { return *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Scaling rounds to the nearest tick; NaN or a result out of range throws.
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan divisor) const {
        return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_);
    }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]": days only when not zero, the seven fraction
    // digits only when the fraction is not zero ("1.02:03:04.5000000", "-00:00:01").
    std::string ToString() const;
    // Reads "[ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] }[ws]" (hours 0-23, minutes and seconds 0-59, at
    // most seven fraction digits); anything else, or a length out of range, gives nullopt.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace Platform
