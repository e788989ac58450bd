/*
 * Turns floating-point and integer values into invariant text and parses such text back, keeping
 * no state between calls. Formatting splits the format text into a letter and a precision. The
 * general and round-trip forms then reduce the value to bare digits with a decimal scale and lay
 * those out, while the floating fixed, grouped and exponential forms let std::to_chars write the
 * text and adjust it. Parsing trims, strips the sign and checks the grammar by hand before it
 * relies on std::from_chars, which alone would accept other spellings.
 */
#include "platform/runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/runtime/AsciiText.h"

namespace Platform::NumberText {
namespace {

constexpr int MaxPrecision = 999;

// A decimal number as the formatter lays it out: value = 0.d1d2d3… × 10^scale. Digits carry no
// trailing zeros; zero has no digits.
struct Digits {
    bool negative = false;
    std::string digits;
    // Place of the decimal point, counted from the start of the digits: 123.45 is "12345" with
    // scale 3, 0.00012 is "12" with scale -3, 1200 is "12" with scale 4.
    int scale = 0;
};

struct FormatSpec {
    char letter = 'G';  // as written, so that the exponent letter keeps its case
    int precision = -1;  // -1 when the format gives none
};

// An empty format yields the defaults, letter G without a precision. Only the shape is checked
// here: a letter without a meaning, as in "Q2", passes and is rejected by the switch of the
// caller.
FormatSpec ParseFormat(std::string_view format) {
    FormatSpec spec;
    if (format.empty()) return spec;
    const char letter = format[0];
    // Four characters at most means three digits at most, so the precision read below cannot
    // exceed 999 or overflow an int.
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || format.size() > 4) {
        throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
    }
    spec.letter = letter;
    if (format.size() > 1) {
        int precision = 0;
        for (const char c : format.substr(1)) {
            if (c < '0' || c > '9') {
                throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
            }
            precision = precision * 10 + (c - '0');
        }
        spec.precision = precision;
    }
    return spec;
}

void CheckPrecision(int precision) {
    if (precision < 0 || precision > MaxPrecision) {
        throw std::invalid_argument("number precision out of range: " + std::to_string(precision));
    }
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// std::to_chars would write "inf" and "nan", so the floating forms ask here first. An empty result
// means that the value is finite and has digits to format. The sign of a NaN is dropped.
template <class T>
std::optional<std::string> NonFinite(T value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

// Significant digits of |value|: `precision` of them correctly rounded, or the shortest that read
// back exactly when precision is -1.
template <class T>
Digits SignificantDigits(T value, int precision) {
    Digits d;
    // Uses signbit because -0.0 < 0 is false, and runs before the return for zero so that "-0"
    // keeps its sign.
    d.negative = std::signbit(value);
    if (value == 0) return d;
    std::string buffer(std::size_t(precision < 0 ? 64 : precision + 32), '\0');
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const T magnitude = std::fabs(value);
    // Scientific notation has one digit before the point, so p significant digits are p - 1
    // decimals. For 1500 at precision 7 the buffer holds "1.500000e+03", which ends up as digits
    // "15" and scale 4, that is 0.15 × 10^4.
    const auto result = precision < 0
                            ? std::to_chars(first, last, magnitude, std::chars_format::scientific)
                            : std::to_chars(first, last, magnitude, std::chars_format::scientific,
                                            precision - 1);
    const char* p = first;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != result.ptr) {
        ++p;  // 'e'
        if (*p == '+') ++p;
        std::from_chars(p, result.ptr, exponent);
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // The exponent counts from d.ddd but the scale from 0.dddd, hence one more.
    d.scale = d.digits.empty() ? 0 : exponent + 1;
    return d;
}

// Integer digits, rounded half away from zero to `precision` significant digits when precision > 0.
Digits IntegerDigits(std::uint64_t magnitude, bool negative, int precision) {
    Digits d;
    d.negative = negative;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.scale = int(d.digits.size());
    // The first dropped digit alone decides the rounding. For 1996 at three digits it is 6, so
    // "199" is rounded up: its trailing nines are cut and the 1 becomes 2, leaving "2" with scale
    // 4, which is 2000.
    if (precision > 0 && std::size_t(precision) < d.digits.size()) {
        const bool up = d.digits[std::size_t(precision)] >= '5';
        d.digits.resize(std::size_t(precision));
        if (up) {
            std::size_t i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9') --i;
            // Only nines were kept, so the carry adds an integer digit: 999 at two digits becomes
            // "1" with scale 4.
            if (i == 0) {
                d.digits = "1";
                ++d.scale;
            } else {
                ++d.digits[i - 1];
                d.digits.resize(i);
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// minDigits pads but never cuts: with 2, exponent -5 gives "E-05" and 123 gives "E+123". Exponent
// zero takes the plus sign.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out.push_back(letter);
    out.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (int(digits.size()) < minDigits) out.append(std::size_t(minDigits) - digits.size(), '0');
    out += digits;
}

// The general layout: fixed notation while the scale fits in maxDigits and the number is not
// smaller than 0.0001, otherwise one digit, the rest after the point, and the exponent.
std::string LayOutGeneral(const Digits& d, int maxDigits, char exponentLetter) {
    std::string out;
    if (d.negative) out.push_back('-');
    int position = d.scale;
    bool scientific = false;
    // With maxDigits 15, 1E+15 has scale 16 and 1E-05 has scale -4, so both go scientific, while
    // 0.0001 has scale -3 and stays fixed. Position 1 makes the code below write one digit before
    // the point.
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    std::size_t i = 0;
    if (position > 0) {
        do {
            out.push_back(i < d.digits.size() ? d.digits[i++] : '0');
        } while (--position > 0);
    } else {
        out.push_back('0');
    }
    // Here position is 0, or minus the number of zeros between the point and the first digit: "12"
    // with scale -3 gives "0." then "000" then "12". Zero has no digits and position 0, so it
    // stays "0" without a point.
    if (i < d.digits.size() || position < 0) {
        out.push_back('.');
        for (; position < 0; ++position) out.push_back('0');
        out.append(d.digits, i, std::string::npos);
    }
    if (scientific) AppendExponent(out, d.scale - 1, exponentLetter, 2);
    return out;
}

// Inserts "," between groups of three digits of the integer part of a fixed text.
std::string Group(std::string text) {
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    std::string out;
    out.reserve(text.size() + (end - start) / 3);
    out.append(text, 0, start);
    for (std::size_t i = start; i < end; ++i) {
        // A comma precedes a digit when the count of integer digits from it up to the point is a
        // multiple of three, except at the very first one: "-1234567.50" becomes "-1,234,567.50".
        if (i > start && (end - i) % 3 == 0) out.push_back(',');
        out.push_back(text[i]);
    }
    out.append(text, end, std::string::npos);
    return out;
}

template <class T>
std::string FixedText(T value, int decimals) {
    CheckPrecision(decimals);
    if (auto text = NonFinite(value)) return *text;
    // The integer part of a double has at most 309 digits.
    std::string buffer(std::size_t(decimals) + 320, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    buffer.resize(std::size_t(result.ptr - buffer.data()));
    return buffer;
}

template <class T>
std::string ExponentialText(T value, int decimals, char letter) {
    CheckPrecision(decimals);
    if (auto text = NonFinite(value)) return *text;
    std::string buffer(std::size_t(decimals) + 32, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, decimals);
    const std::string_view written(buffer.data(), std::size_t(result.ptr - buffer.data()));
    const std::size_t e = written.find('e');
    int exponent = 0;
    std::string_view exponentText = written.substr(e + 1);
    if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string out(written.substr(0, e));
    AppendExponent(out, exponent, letter, 3);
    return out;
}

// A negative precision throws, so the shortest-digits mode of SignificantDigits cannot be reached
// from here. Shifting the letter by the distance from G to E turns "G" into "E" and "g" into "e".
template <class T>
std::string GeneralText(T value, int precision, int defaultPrecision, char letter) {
    if (precision == 0) precision = defaultPrecision;
    CheckPrecision(precision);
    if (auto text = NonFinite(value)) return *text;
    return LayOutGeneral(SignificantDigits(value, precision), precision, char(letter - 'G' + 'E'));
}

// The number of digits picks the limit for fixed notation. As doubles, 1E+15 has one digit, so the
// limit is 15 and it goes scientific, while 1234567890123456 has sixteen, so the limit is 17 and
// it is written in full.
template <class T>
std::string RoundTripText(T value, int shortLayout, int longLayout) {
    if (auto text = NonFinite(value)) return *text;
    const Digits d = SignificantDigits(value, -1);
    return LayOutGeneral(d, int(d.digits.size()) <= shortLayout ? shortLayout : longLayout, 'E');
}

template <class T>
std::string FormatFloating(T value, std::string_view format, int defaultPrecision, int longLayout) {
    const FormatSpec spec = ParseFormat(format);
    switch (Upper(spec.letter)) {
    case 'G':
        return GeneralText(value, spec.precision < 0 ? 0 : spec.precision, defaultPrecision, spec.letter);
    case 'R':
        return RoundTripText(value, defaultPrecision, longLayout);
    case 'F':
        return FixedText(value, spec.precision < 0 ? 2 : spec.precision);
    case 'N': {
        std::string text = FixedText(value, spec.precision < 0 ? 2 : spec.precision);
        // Group looks only for a sign and a point, so it would turn "Infinity" into "In,fin,ity".
        return std::isfinite(value) ? Group(std::move(text)) : text;
    }
    case 'E':
        return ExponentialText(value, spec.precision < 0 ? 6 : spec.precision, spec.letter);
    default:
        throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
    }
}

std::string_view Trim(std::string_view text) { return TrimAsciiSpace(text); }

// Strips one leading sign; returns true when it was "-".
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        const bool negative = text[0] == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (!Platform::IsAsciiDigit(c)) return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    using U = std::make_unsigned_t<T>;
    // The negative side reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // after a minus sign.
    const auto limit = std::uint64_t(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    if (magnitude > limit) return std::nullopt;
    const auto bits = static_cast<U>(magnitude);
    // Negating in unsigned arithmetic wraps instead of overflowing, so a magnitude of 2147483648
    // becomes the lowest 32-bit value.
    return static_cast<T>(negative ? static_cast<U>(U(0) - bits) : bits);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lowerWord[i]) return false;
    }
    return true;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (EqualsIgnoringCase(text, "infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (EqualsIgnoringCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();

    // digits [. digits] [e [sign] digits], with at least one mantissa digit. Along the way, find the
    // decimal exponent of the leading nonzero digit, to tell overflow from underflow below.
    std::size_t i = 0;
    // Counted like Digits::scale: "123.4" gives 3 and "0.004" gives -2.
    long long leadExponent = 0;
    bool seenNonzero = false;
    std::size_t mantissaDigits = 0;
    for (; i < text.size() && Platform::IsAsciiDigit(text[i]); ++i, ++mantissaDigits) {
        if (text[i] != '0') seenNonzero = true;
        if (seenNonzero) ++leadExponent;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && Platform::IsAsciiDigit(text[i]); ++i, ++mantissaDigits) {
            if (!seenNonzero) {
                if (text[i] != '0') seenNonzero = true;
                else --leadExponent;
            }
        }
    }
    // Rejects "", "." and "e5", and also "inf" or a second minus sign, which std::from_chars would
    // take.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        long long exponent = 0;
        for (; i < text.size() && Platform::IsAsciiDigit(text[i]); ++i) {
            // The value stops growing after nine significant digits, so a very long exponent
            // cannot overflow, yet it stays far beyond the range of a double.
            if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
        }
        leadExponent += exponentNegative ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;

    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general);
    if (result.ptr != text.data() + text.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // std::from_chars reports both directions with the same error, so the exponent found above
        // decides: "1e400" has 401 and fails, "1e-400" has -399 and becomes zero.
        if (seenNonzero && leadExponent > 0) return std::nullopt;  // too large for the type
        value = T(0);                                              // too small: zero
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    // Negation comes after the replacement by zero, so "-1e-400" gives -0.0.
    return negative ? -value : value;
}

}  // namespace

std::string ToString(double value) { return GeneralText(value, 15, 15, 'G'); }
std::string ToString(float value) { return GeneralText(value, 7, 7, 'G'); }

std::string General(double value, int precision) { return GeneralText(value, precision, 15, 'G'); }
std::string General(float value, int precision) { return GeneralText(value, precision, 7, 'G'); }

std::string RoundTrip(double value) { return RoundTripText(value, 15, 17); }
// The value must stay a float down to std::to_chars: widened to double, 0.1f would need the digits
// 0.10000000149011612 to read back.
std::string RoundTrip(float value) { return RoundTripText(value, 7, 9); }

std::string Fixed(double value, int decimals) { return FixedText(value, decimals); }
std::string Fixed(float value, int decimals) { return FixedText(value, decimals); }

std::string Grouped(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    return std::isfinite(value) ? Group(std::move(text)) : text;
}
std::string Grouped(float value, int decimals) {
    std::string text = FixedText(value, decimals);
    return std::isfinite(value) ? Group(std::move(text)) : text;
}

std::string Format(double value, std::string_view format) { return FormatFloating(value, format, 15, 17); }
std::string Format(float value, std::string_view format) { return FormatFloating(value, format, 7, 9); }

namespace detail {

// The decimal forms use magnitude and sign, while X uses bits, the two's complement cut to the
// width of the caller's type. An 8-bit -1 arrives as magnitude 1 and bits 255, giving "-1" or
// "FF".
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits,
                          std::string_view format) {
    const FormatSpec spec = ParseFormat(format);
    const std::string digits = std::to_string(magnitude);
    const std::string sign = negative ? "-" : "";
    switch (Upper(spec.letter)) {
    case 'G':
        // With enough precision nothing is rounded and the number is written plainly; otherwise
        // 1234 with G3 becomes "1.23E+03".
        if (spec.precision <= 0 || std::size_t(spec.precision) >= digits.size()) return sign + digits;
        return LayOutGeneral(IntegerDigits(magnitude, negative, spec.precision), spec.precision,
                             char(spec.letter - 'G' + 'E'));
    case 'D': {
        // The width counts digits without the sign: -42 with D5 gives "-00042".
        const std::size_t width = spec.precision < 0 ? 0 : std::size_t(spec.precision);
        return sign + std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
    }
    case 'F':
    case 'N': {
        const int decimals = spec.precision < 0 ? 2 : spec.precision;
        std::string text = sign + digits;
        if (decimals > 0) {
            text.push_back('.');
            text.append(std::size_t(decimals), '0');
        }
        return Upper(spec.letter) == 'N' ? Group(std::move(text)) : text;
    }
    case 'X': {
        const char* const alphabet = spec.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string hex;
        // Runs at least once, so zero gives "0". The lowest four bits come first, so each new
        // digit goes in front.
        do {
            hex.insert(hex.begin(), alphabet[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        const std::size_t width = spec.precision < 0 ? 0 : std::size_t(spec.precision);
        if (width > hex.size()) hex.insert(0, width - hex.size(), '0');
        return hex;
    }
    default:
        throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
    }
}

}  // namespace detail

std::optional<std::int32_t> TryParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> TryParseSingle(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace Platform::NumberText
