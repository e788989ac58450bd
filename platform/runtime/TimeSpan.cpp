/*
 * Builds durations from parts or real numbers, scales them, and turns them into text and back. The
 * numeric routes check the range before they narrow to 64-bit ticks: the constructors and From
 * functions in whole seconds or milliseconds, scaling in ticks. Text is written by splitting the
 * unsigned magnitude into units and read by a parser that sums the units again, with the sign
 * applied last. Bad numbers raise exceptions, while bad text gives an empty optional.
 */
#include "platform/runtime/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "platform/runtime/AsciiText.h"

namespace Platform {

namespace detail {
void ThrowTimeSpanOverflow() {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
}
}  // namespace detail

namespace {

// Division truncates toward zero, so a count within these limits can be multiplied back to ticks
// without overflow.
constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;

// A real count of `scale` milliseconds, rounded half away from zero to whole milliseconds.
TimeSpan Interval(double value, double scale) {
    // Must come first: NaN compares false with both limits and would reach the integer cast, which
    // is undefined for it.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // The cast below truncates, so half is added away from zero first: 2.5 ms becomes 3.0 and
    // gives 3, −2.5 becomes −3.0 and gives −3.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Both limits are below 2^53 in size and therefore exact as doubles. Infinities are caught
    // here too.
    if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
        detail::ThrowTimeSpanOverflow();
    }
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromDoubleTicks(double ticks) {
    if (std::isnan(ticks)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // 2^63 is the nearest double to INT64_MAX; it stands for MaxValue.
    if (ticks >= 9223372036854775808.0) {
        if (ticks > 9223372036854775808.0) detail::ThrowTimeSpanOverflow();
        return TimeSpan::MaxValue;
    }
    // −2^63 is exact as a double and is a valid tick count, so just the values below it are
    // refused.
    if (ticks < -9223372036854775808.0) detail::ThrowTimeSpanOverflow();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// width is a minimum: 5 at width 2 gives "05", while 123 stays "123". Digits come out lowest first
// and are written in reverse; 20 places hold any 64-bit value.
void AppendPadded(std::string& out, std::uint64_t value, int width) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < width; ++i) out.push_back('0');
    while (count > 0) out.push_back(digits[--count]);
}

// The runtime's lenient reader of the constant form, one character of look-ahead.
class ConstantParser {
public:
    explicit ConstantParser(std::string_view text) : text_(text) {}

    std::optional<TimeSpan> Run() {
        SkipBlanks();
        // The minus must touch the number: a blank after it leaves ParseInt without a digit, and
        // the parse fails.
        const bool negative = Current() == '-';
        if (negative) ++pos_;
        std::uint64_t magnitude = 0;
        // Looks past the first digits to learn what they mean: in "12:30" they are hours, in "12"
        // or "1.02:03" days.
        if (NextNonDigit() == ':') {
            if (!ParseTime(magnitude)) return std::nullopt;
        } else {
            std::uint64_t days = 0;
            // At most 10675199 days pass, so adding a time under 24 hours cannot wrap the unsigned
            // sum; the exact limit is tested at the end.
            if (!ParseInt(INT64_MAX / TimeSpan::TicksPerDay, days)) return std::nullopt;
            magnitude = days * TimeSpan::TicksPerDay;
            if (Current() == '.') {
                ++pos_;
                std::uint64_t time = 0;
                if (!ParseTime(time)) return std::nullopt;
                magnitude += time;
            }
        }
        SkipBlanks();
        if (pos_ < text_.size()) return std::nullopt;
        // A negative length may reach 2^63, one tick more than a positive one, so the text of
        // MinValue can be read back.
        const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(INT64_MAX);
        if (magnitude > limit) return std::nullopt;
        if (negative) return TimeSpan(static_cast<std::int64_t>(0 - magnitude));
        return TimeSpan(static_cast<std::int64_t>(magnitude));
    }

private:
    // The end of the text reads as a zero character. A real one inside the text still fails,
    // because Run requires the whole text to be consumed.
    char Current() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void SkipBlanks() {
        while (Current() == ' ' || Current() == '\t') ++pos_;
    }
    char NextNonDigit() const {
        for (std::size_t i = pos_; i < text_.size(); ++i) {
            if (!Platform::IsAsciiDigit(text_[i])) return text_[i];
        }
        return '\0';
    }
    // The limit is tested after each digit, so long input stops before value can wrap. Leading
    // zeros are accepted; no digit at all is a failure.
    bool ParseInt(std::uint64_t max, std::uint64_t& value) {
        const std::size_t start = pos_;
        value = 0;
        while (Platform::IsAsciiDigit(Current())) {
            value = value * 10 + static_cast<std::uint64_t>(Current() - '0');
            if (value > max) return false;
            ++pos_;
        }
        return pos_ != start;
    }
    bool ParseTime(std::uint64_t& time) {
        std::uint64_t unit = 0;
        if (!ParseInt(23, unit)) return false;
        time = unit * TimeSpan::TicksPerHour;
        if (Current() != ':') return false;
        ++pos_;
        if (!ParseInt(59, unit)) return false;
        time += unit * TimeSpan::TicksPerMinute;
        if (Current() == ':') {
            ++pos_;
            // Seconds may be left out before a fraction: "12:30:.5" is read, but "12:30:" fails
            // for want of a digit.
            if (Current() != '.') {
                if (!ParseInt(59, unit)) return false;
                time += unit * TimeSpan::TicksPerSecond;
            }
            if (Current() == '.') {
                ++pos_;
                std::uint64_t scale = TimeSpan::TicksPerSecond;
                // The first digit counts for 1,000,000 ticks, so ".5" adds 5,000,000. After seven
                // digits scale is 1 and the loop ends; an eighth is left over and makes Run fail.
                while (scale > 1 && Platform::IsAsciiDigit(Current())) {
                    scale /= 10;
                    time += static_cast<std::uint64_t>(Current() - '0') * scale;
                    ++pos_;
                }
            }
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widened before multiplying, so no int arguments can wrap. Parts may be negative or beyond
    // their usual range: 1 hour and −30 minutes give 1800 seconds.
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    if (total > kMaxSeconds || total < kMinSeconds) {
        throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    }
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total =
        (std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) * 1000 +
        milliseconds;
    if (total > kMaxMilliseconds || total < kMinMilliseconds) {
        throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    }
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

double TimeSpan::TotalMilliseconds() const {
    const double value = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    // Clamped to whole-millisecond limits: MaxValue, about 922337203685477.58 ms, reads as
    // 922337203685477.
    if (value > static_cast<double>(kMaxMilliseconds)) return static_cast<double>(kMaxMilliseconds);
    if (value < static_cast<double>(kMinMilliseconds)) return static_cast<double>(kMinMilliseconds);
    return value;
}

TimeSpan TimeSpan::operator*(double factor) const {
    // In the default rounding mode ties go to the even tick: 5 ticks × 0.5 gives 2. Lengths beyond
    // 2^53 ticks, about 28 years, can lose their lowest digits in the double.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::operator/(double divisor) const {
    // A zero divisor ends in an exception: a nonzero length becomes infinite and overflows, a zero
    // length becomes NaN.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Room for the longest form: sign, eight day digits, a dot, hh:mm:ss, a dot and seven fraction
    // digits.
    out.reserve(26);
    std::uint64_t magnitude = static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) {
        out.push_back('-');
        // Negated as unsigned, because the magnitude of MinValue does not fit a signed 64-bit
        // value.
        magnitude = 0 - magnitude;
    }
    const std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    if (days != 0) {
        AppendPadded(out, days, 1);
        out.push_back('.');
    }
    AppendPadded(out, rest / TicksPerHour, 2);
    out.push_back(':');
    AppendPadded(out, rest / TicksPerMinute % 60, 2);
    out.push_back(':');
    AppendPadded(out, rest / TicksPerSecond % 60, 2);
    rest %= TicksPerSecond;
    if (rest != 0) {
        out.push_back('.');
        // Leading zeros carry the place value: 500 ticks are written "0000500".
        AppendPadded(out, rest, 7);
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) { return ConstantParser(text).Run(); }

}  // namespace Platform
