/*
 * Reads, writes and compares float keys of the preference store and converts incoming values to
 * float. PrefsTypeOperator drives these methods: its set calls convert with GetTypedValue, compare
 * when the key exists and write last. An exception from the conversion therefore leaves the stored
 * value alone.
 */
#include "sdk/core/cloud/PrefsFloatOperator.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "sdk/core/cloud/detail/Comparisons.h"
#include "sdk/core/json/detail/JsonNumbers.h"

namespace Lanmere::Corvane::Tools::Cloud {

std::int32_t PrefsFloatOperator::Compare(const float& a, const float& b) { return detail::CompareFloats(a, b); }

float PrefsFloatOperator::GetPrefs(std::string_view key) { return Store().GetFloat(key, 0.0f); }

void PrefsFloatOperator::SetPrefs(std::string_view key, const float& value) { Store().SetFloat(key, value); }

float PrefsFloatOperator::GetTypedValue(const BoxedValue& value) {
    return std::visit(
        [](const auto& v) -> float {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return 0.0f;
            } else if constexpr (std::is_same_v<V, std::string>) {
                double parsed = 0;
                if (!Tools::detail::ParseDouble(v, Tools::detail::NumberStyle::Float, parsed)) {
                    throw std::invalid_argument("Input string was not in a correct format.");
                }
                // A finite text beyond the float range, such as "1e39", is refused, whereas the
                // same number arriving as a double becomes infinity below.
                if (std::isfinite(parsed) && std::fabs(parsed) > std::numeric_limits<float>::max()) {
                    throw std::out_of_range("Value was either too large or too small for a Single.");
                }
                return static_cast<float>(parsed);
            } else if constexpr (std::is_same_v<V, bool>) {
                // Needs its own branch, or true would fall to the last one and become 1.
                throw std::invalid_argument("A number was expected for a float key.");
            } else if constexpr (std::is_same_v<V, double>) {
                // Casting a finite double outside the float range is undefined in C++, so infinity
                // is chosen by sign before the cast: -1e39 gives minus infinity.
                if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
                    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
                }
                return static_cast<float>(v);
            } else {
                return static_cast<float>(v);
            }
        },
        value);
}

}  // namespace Lanmere::Corvane::Tools::Cloud
