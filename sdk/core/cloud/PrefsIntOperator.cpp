/*
 * Reads, writes and compares 32-bit integer keys of the preference store. Each incoming number,
 * whether integer, floating or parsed from text, ends in Fit, which lets through just the 32-bit
 * range. The set calls of PrefsTypeOperator convert before they write, so a throw leaves the
 * stored value as it was.
 */
#include "sdk/core/cloud/PrefsIntOperator.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "sdk/core/cloud/detail/Comparisons.h"
#include "sdk/core/json/detail/JsonNumbers.h"

namespace Lanmere::Corvane::Tools::Cloud {
namespace {

std::int32_t Fit(long double value) {
    // The negated test also catches NaN, for which both comparisons are false. Floating values
    // arrive already rounded: 2147483647.4 becomes 2147483647 and fits, while 2147483647.5 becomes
    // 2147483648 and throws.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())) {
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t PrefsIntOperator::Compare(const std::int32_t& a, const std::int32_t& b) { return detail::CompareIntegers(a, b); }

std::int32_t PrefsIntOperator::GetPrefs(std::string_view key) { return Store().GetInt(key, 0); }

void PrefsIntOperator::SetPrefs(std::string_view key, const std::int32_t& value) { Store().SetInt(key, value); }

std::int32_t PrefsIntOperator::GetTypedValue(const BoxedValue& value) {
    return std::visit(
        [](const auto& v) -> std::int32_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<V, std::string>) {
                std::int64_t parsed = 0;
                // Parsing to 64 bits first keeps two failures apart: "3000000000" is a valid
                // number that Fit rejects as out of range, while "abc" is an invalid argument.
                if (!Tools::detail::ParseInt64(v, Tools::detail::NumberStyle::Integer, parsed)) {
                    throw std::invalid_argument("Input string was not in a correct format.");
                }
                return Fit(static_cast<long double>(parsed));
            } else if constexpr (std::is_floating_point_v<V>) {
                // Nearest whole number, halves to even.
                return Fit(std::nearbyint(static_cast<long double>(v)));
            } else if constexpr (std::is_same_v<V, bool>) {
                // Must stand before the last branch, which would turn true into 1.
                throw std::invalid_argument("A number was expected for an integer key.");
            } else {
                return Fit(static_cast<long double>(v));
            }
        },
        value);
}

}  // namespace Lanmere::Corvane::Tools::Cloud
