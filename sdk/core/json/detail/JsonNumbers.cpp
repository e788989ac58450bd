/*
 * Turns number text into 64-bit integers and doubles in two stages. Scan takes the text apart by
 * the rules of the style into a Scanned, which keeps the digits as characters. The integer parsers
 * then add the digits up with overflow checks, while ParseDouble rebuilds a plain spelling for
 * std::from_chars. Scan appends to the Scanned it is given, so each parse starts with a new one,
 * and a caller's `out` is written only on success.
 */
#include "sdk/core/json/detail/JsonNumbers.h"

#include <charconv>
#include <algorithm>
#include <limits>

#include "platform/runtime/AsciiText.h"

namespace Lanmere::Corvane::Tools::detail {
namespace {

constexpr std::string_view kCurrency = "\xC2\xA4";   // ¤, the invariant currency sign

// A number text taken apart: its sign, its digits without separators, where the decimal point
// stood, and its exponent; or one of the float symbols.
struct Scanned {
    bool negative = false;
    std::string digits;          // mantissa digits, integer part first
    // Index in `digits` where the fraction starts: "12.5" gives digits "125" and integerDigits 2.
    std::size_t integerDigits = 0;
    bool hasExponent = false;
    bool exponentNegative = false;
    std::string exponentDigits;
    enum class Symbol { None, Infinity, NaN } symbol = Symbol::None;
};

bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// Tells whether a sign was there, "+" included, so that Scan can refuse a second one. `negative`
// is only ever set, never cleared.
bool ConsumeSign(std::string_view& s, bool& negative) {
    if (s.empty()) return false;
    if (s.front() == '-') { negative = true; s.remove_prefix(1); return true; }
    if (s.front() == '+') { s.remove_prefix(1); return true; }
    return false;
}

bool Scan(std::string_view s, NumberStyle style, bool allowFraction, Scanned& out) {
    const bool isFloat = style != NumberStyle::Integer;
    const bool isAny = style == NumberStyle::Any;
    s = Platform::TrimAsciiSpace(s);

    bool parens = false;
    if (isAny && !s.empty() && s.front() == '(') { parens = true; s.remove_prefix(1); }
    // The currency sign may stand on either side of the sign, as in "¤-5" and "-¤5", but is taken
    // once; a second one stays in `s` and fails the final check.
    bool currency = isAny && ConsumePrefix(s, kCurrency);
    bool signSeen = ConsumeSign(s, out.negative);
    if (!currency && isAny) currency = ConsumePrefix(s, kCurrency);
    if (parens && signSeen) return false;

    if (isFloat && ConsumePrefix(s, "Infinity")) out.symbol = Scanned::Symbol::Infinity;
    else if (isFloat && !signSeen && ConsumePrefix(s, "NaN")) out.symbol = Scanned::Symbol::NaN;

    if (out.symbol == Scanned::Symbol::None) {
        bool point = false;
        // Stops at the first character that does not fit and leaves it for the suffix checks.
        // Group sizes are not checked, so "1,2,3" reads as 123, but a comma needs a digit before
        // it and may not follow the point.
        while (!s.empty()) {
            const char c = s.front();
            if (Platform::IsAsciiDigit(c)) {
                out.digits.push_back(c);
                if (!point) ++out.integerDigits;
            } else if (c == ',' && isFloat && !point && !out.digits.empty()) {
                // group separator inside the integer part
            } else if (c == '.' && isFloat && allowFraction && !point) {
                point = true;
            } else {
                break;
            }
            s.remove_prefix(1);
        }
        if (out.digits.empty()) return false;
        if (isFloat && allowFraction && !s.empty() && (s.front() == 'e' || s.front() == 'E')) {
            s.remove_prefix(1);
            out.hasExponent = true;
            ConsumeSign(s, out.exponentNegative);
            while (!s.empty() && Platform::IsAsciiDigit(s.front())) {
                out.exponentDigits.push_back(s.front());
                s.remove_prefix(1);
            }
            if (out.exponentDigits.empty()) return false;
        }
    }

    // The same order-free pair after the digits: "5-¤" and "5¤-" both pass. A trailing sign is not
    // taken inside parentheses, so "(5-)" fails at the test for ")".
    if (isAny && !currency) currency = ConsumePrefix(s, kCurrency);
    if (isAny && !signSeen && !parens && ConsumeSign(s, out.negative)) signSeen = true;
    if (isAny && !currency) currency = ConsumePrefix(s, kCurrency);
    if (parens) {
        if (s.empty() || s.front() != ')') return false;
        s.remove_prefix(1);
        out.negative = true;
    }
    // Whatever no step consumed makes the text invalid, such as "12x", or "1.5" when fractions are
    // not allowed.
    return s.empty();
}

bool ToMagnitude(const Scanned& scanned, std::uint64_t& magnitude) {
    magnitude = 0;
    for (std::size_t i = 0; i < scanned.digits.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(scanned.digits[i] - '0');
        if (i >= scanned.integerDigits) {
            if (digit != 0) return false;   // a fraction must be zero for an integer
            continue;
        }
        // Tests before multiplying, since unsigned overflow would wrap silently. With
        // 1844674407370955161 read so far, a next digit 5 gives exactly the largest value and
        // passes; a 6 is refused.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

}  // namespace

bool ParseInt64(std::string_view text, NumberStyle style, std::int64_t& out) {
    Scanned scanned;
    if (!Scan(text, style, false, scanned) || scanned.symbol != Scanned::Symbol::None) return false;
    std::uint64_t magnitude = 0;
    if (!ToMagnitude(scanned, magnitude)) return false;
    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (scanned.negative) {
        // The negative range reaches one further than the positive. Its last magnitude,
        // 9223372036854775808, does not fit in int64_t, so it is mapped to min() directly instead
        // of being cast and negated.
        if (magnitude > maxPositive + 1) return false;
        out = magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                           : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude > maxPositive) return false;
        out = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool ParseUInt64(std::string_view text, NumberStyle style, std::uint64_t& out) {
    Scanned scanned;
    if (!Scan(text, style, false, scanned) || scanned.symbol != Scanned::Symbol::None) return false;
    std::uint64_t magnitude = 0;
    if (!ToMagnitude(scanned, magnitude)) return false;
    // "-0" is accepted as zero; any other negative value is out of range.
    if (scanned.negative && magnitude != 0) return false;
    out = magnitude;
    return true;
}

bool ParseDouble(std::string_view text, NumberStyle style, double& out) {
    // Scan takes a point or an exponent only in the float styles, so Integer is widened here.
    if (style == NumberStyle::Integer) style = NumberStyle::Float;
    Scanned scanned;
    if (!Scan(text, style, true, scanned)) return false;
    if (scanned.symbol == Scanned::Symbol::Infinity) {
        out = scanned.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (scanned.symbol == Scanned::Symbol::NaN) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // "1,234.5e-3" becomes "1234.5e-3", and ".5" becomes "0.5". The sign stays out and is applied
    // at the end. The 4 extra characters reserved are the possible "0", ".", "e" and "-".
    std::string canonical;
    canonical.reserve(scanned.digits.size() + scanned.exponentDigits.size() + 4);
    canonical.append(scanned.digits, 0, scanned.integerDigits);
    if (canonical.empty()) canonical.push_back('0');
    if (scanned.integerDigits < scanned.digits.size()) {
        canonical.push_back('.');
        canonical.append(scanned.digits, scanned.integerDigits);
    }
    if (scanned.hasExponent) {
        canonical.push_back('e');
        if (scanned.exponentNegative) canonical.push_back('-');
        canonical.append(scanned.exponentDigits);
    }
    double value = 0;
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large fails, as the system's parser does.
        const auto first = scanned.digits.find_first_not_of('0');
        // from_chars reports overflow and underflow with the same code, so the size is worked out
        // from the text. The cap keeps a very long exponent from overflowing `long`.
        long exponent = 0;
        for (const char c : scanned.exponentDigits) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (scanned.exponentNegative) exponent = -exponent;
        // Decimal places from the first non-zero digit to the point, after the exponent is
        // applied. "1e400" gives 1 - 0 + 400 = 401 and fails; "1e-400" gives -399 and reads as
        // zero.
        const long magnitude = static_cast<long>(scanned.integerDigits) - static_cast<long>(first) + exponent;
        if (magnitude > 0) return false;
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != canonical.data() + canonical.size()) {
        return false;
    }
    // Negating after the conversion keeps the sign of zero: "-0" gives -0.0.
    out = scanned.negative ? -value : value;
    return true;
}

}  // namespace Lanmere::Corvane::Tools::detail
