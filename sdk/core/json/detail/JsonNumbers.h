#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools::detail {

// The number styles of the invariant text-to-number parsing the JSON code relies on. Blanks are the
// ASCII ones; the group separator is "," and the decimal point "."; the currency sign is "¤".
enum class NumberStyle {
    Integer,   // optional blanks around, optional leading sign, decimal digits
    Float,     // Integer plus a decimal point, an exponent and group separators; "Infinity", "NaN"
    Any,       // Float plus a trailing sign, parentheses for a negative value and the currency sign
};

// False when the text does not parse in the style or lies outside the type's range.
bool ParseInt64(std::string_view text, NumberStyle style, std::int64_t& out);
bool ParseUInt64(std::string_view text, NumberStyle style, std::uint64_t& out);
bool ParseDouble(std::string_view text, NumberStyle style, double& out);

}  // namespace Lanmere::Corvane::Tools::detail
