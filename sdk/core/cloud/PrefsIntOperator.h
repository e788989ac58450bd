#pragma once

#include <cstdint>

#include "sdk/core/cloud/PrefsTypeOperator.h"

namespace Lanmere::Corvane::Tools::Cloud {

// 32-bit integer keys of the preference store: a missing key reads as 0. Incoming values go through
// the general conversion to a 32-bit integer: a number rounded to the nearest whole number (halves to
// even) that must fit (else std::out_of_range), a numeric text parsed (else std::invalid_argument),
// nothing as 0; anything else is std::invalid_argument.
class PrefsIntOperator final : public PrefsTypeOperator<std::int32_t> {
public:
    using PrefsTypeOperator::PrefsTypeOperator;

    std::int32_t Compare(const std::int32_t& a, const std::int32_t& b) override;
    std::int32_t GetPrefs(std::string_view key) override;
    void SetPrefs(std::string_view key, const std::int32_t& value) override;
    std::int32_t GetTypedValue(const BoxedValue& value) override;
};

}  // namespace Lanmere::Corvane::Tools::Cloud
