#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/cloud/PersistentDataTypeOperator.h"
#include "sdk/core/cloud/detail/Comparisons.h"

namespace Lanmere::Corvane::Tools::Cloud {

// Text keys of persistent data domains, compared as the preference store's operator of the type.
class PersistentDataStringOperator final : public PersistentDataTypeOperator<std::string> {
public:
    std::int32_t Compare(const std::string& a, const std::string& b) override { return detail::CompareTexts(a, b); }
};

}  // namespace Lanmere::Corvane::Tools::Cloud
