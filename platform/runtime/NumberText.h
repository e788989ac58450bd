#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text in the invariant culture ("." decimal separator, "," group separator, "-" sign,
// "E" exponents), written the way the system's base library writes them, and read back the same way.
// Digits come from std::to_chars / std::from_chars: never the C locale.
//
// Floating-point forms:
// - General "G<p>": p significant digits, correctly rounded from the exact binary value (ties to
//   even), trailing zeros dropped. Laid out in fixed notation unless the decimal exponent is at least
//   p or less than -4, then as d.dddE+XX (sign and at least two exponent digits):
//   G15: 0.1 → "0.1", 1e-5 → "1E-05", 0.0001 → "0.0001", 1e15 → "1E+15"; G7: 16777217 → "1.677722E+07".
//   "G" and "G0" mean G15 for doubles and G7 for floats, which is also what ToString writes.
// - Round trip "R": the shortest digits that read back to the same value, laid out like G15 (G7 for
//   floats) when they fit in 15 (7) digits, else with 17 (9): so it equals G15 whenever G15 already
//   reads back exactly, and never needs more than 17 digits. 0.1 + 0.2 → "0.30000000000000004".
// - Fixed "F<d>" (default 2) and number "N<d>" (default 2, with "," between groups of three integer
//   digits): d decimals, rounded from the exact decimal expansion of the binary value, ties to even.
//   So 2.675 (binary 2.67499999…) → "2.67", 1.005 → "1.00", 0.125 → "0.12", 0.375 → "0.38",
//   2.5 with F0 → "2". The base library's documentation promises exactly this (the nearest
//   representable result, even last digit on an exact tie); older runtimes rounded a 15-digit
//   approximation half away from zero instead, which is not reproduced.
// - Exponential "E<d>" (default 6): "1.234560E+003" (sign and at least three exponent digits).
// - NaN → "NaN", infinities → "Infinity" / "-Infinity", whatever the format.
// - Negative zero keeps its sign, as in the IEEE forms of the modern base library: -0.0 → "-0" (G, R),
//   "-0.00" (F2); a negative value that rounds to zero also keeps it (-0.001 with F2 → "-0.00").
//   A writer that wants "0" for negative zero passes `value + 0.0`, which turns -0.0 into +0.0.
//
// Integer forms: ToString (plain digits), "G"/"G<p>" (p significant digits, half away from zero),
// "D<n>" (at least n digits), "F<d>", "N<d>", "X<n>"/"x<n>" (hex of the two's complement, at least n
// digits).
//
// Format() takes a standard format text (a letter, then at most three digits); custom patterns such
// as "0.00" are not supported and, like any malformed format, throw std::invalid_argument: formats are
// written by programmers, not read from outside.
//
// Parsing accepts the invariant form only: white space (space, tab, CR, LF, VT, FF) before and after,
// one leading "+" or "-", digits; for floating point also a "." with decimals and an exponent
// ("1e5", "-2.5E-03", ".5", "5."), and "Infinity"/"NaN" in any letter case. No group separators, no
// hex. A value out of range fails (integers, and floating values too large for the type; floating
// values too small become zero). Failures are std::nullopt.
namespace Platform::NumberText {

std::string ToString(double value);  // G15
std::string ToString(float value);   // G7

// "G<precision>"; precision 0 means the default (15 for double, 7 for float). Precision at most 999.
std::string General(double value, int precision);
std::string General(float value, int precision);
// "R"
std::string RoundTrip(double value);
std::string RoundTrip(float value);
// "F<decimals>" and "N<decimals>"; decimals 0 to 999.
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);
std::string Grouped(double value, int decimals);
std::string Grouped(float value, int decimals);

// Any of the standard forms above by its format text ("G15", "F2", "N0", "R", "E3"; "" is "G").
std::string Format(double value, std::string_view format);
std::string Format(float value, std::string_view format);

namespace detail {
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits,
                          std::string_view format);
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
}  // namespace detail

template <detail::Integer T>
std::string Format(T value, std::string_view format) {
    using U = std::make_unsigned_t<T>;
    const bool negative = value < 0;
    const auto bits = static_cast<U>(value);
    const std::uint64_t magnitude = negative ? std::uint64_t(static_cast<U>(U(0) - bits)) : bits;
    return detail::FormatInteger(magnitude, negative, bits, format);
}

template <detail::Integer T>
std::string ToString(T value) {
    return Format(value, {});
}

std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseSingle(std::string_view text);

}  // namespace Platform::NumberText
