#pragma once

#include <cstdint>
#include <limits>
#include <string>

// The comparisons the synchronised-value operators share between the preference store and the
// persistent data domains: negative when a ranks below b, 0 when they count as equal, positive above.
namespace Lanmere::Corvane::Tools::Cloud::detail {

// Ordinal: byte by byte (UTF-8 keeps the order of code points).
inline std::int32_t CompareTexts(const std::string& a, const std::string& b) {
    const int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// The true order of every pair of 32-bit values (no subtraction that could overflow).
inline std::int32_t CompareIntegers(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Equal when they lie within the smallest positive float (1.401298e-45) of each other.
inline std::int32_t CompareFloats(float a, float b) {
    const float difference = a > b ? a - b : b - a;
    if (difference <= std::numeric_limits<float>::denorm_min()) return 0;
    return a > b ? 1 : -1;
}

}  // namespace Lanmere::Corvane::Tools::Cloud::detail
