#pragma once

#include "sdk/core/cloud/PrefsTypeOperator.h"

namespace Lanmere::Corvane::Tools::Cloud {

// 32-bit float keys of the preference store: equal within the smallest positive float; a missing
// key reads as 0. Incoming numbers are converted, numeric texts parsed (else std::invalid_argument),
// nothing is 0; anything else is std::invalid_argument.
class PrefsFloatOperator final : public PrefsTypeOperator<float> {
public:
    using PrefsTypeOperator::PrefsTypeOperator;

    std::int32_t Compare(const float& a, const float& b) override;
    float GetPrefs(std::string_view key) override;
    void SetPrefs(std::string_view key, const float& value) override;
    float GetTypedValue(const BoxedValue& value) override;
};

}  // namespace Lanmere::Corvane::Tools::Cloud
