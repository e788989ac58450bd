#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/cloud/PersistentDataTypeOperator.h"
#include "sdk/core/cloud/detail/Comparisons.h"

namespace Lanmere::Corvane::Tools::Cloud {

// 32-bit integer keys of persistent data domains, compared as the preference store's operator of the type.
class PersistentDataIntOperator final : public PersistentDataTypeOperator<std::int32_t> {
public:
    std::int32_t Compare(const std::int32_t& a, const std::int32_t& b) override { return detail::CompareIntegers(a, b); }
};

}  // namespace Lanmere::Corvane::Tools::Cloud
