#pragma once

#include <string>

#include "sdk/core/cloud/PrefsTypeOperator.h"

namespace Lanmere::Corvane::Tools::Cloud {

// Text keys of the preference store: ordinal comparison; a missing key reads as the empty text;
// incoming values must be texts (or nothing, the empty text), else std::invalid_argument.
class PrefsStringOperator final : public PrefsTypeOperator<std::string> {
public:
    using PrefsTypeOperator::PrefsTypeOperator;

    std::int32_t Compare(const std::string& a, const std::string& b) override;
    std::string GetPrefs(std::string_view key) override;
    void SetPrefs(std::string_view key, const std::string& value) override;
    std::string GetTypedValue(const BoxedValue& value) override;
};

}  // namespace Lanmere::Corvane::Tools::Cloud
