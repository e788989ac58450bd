#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/cloud/PersistentDataTypeOperator.h"
#include "sdk/core/cloud/detail/Comparisons.h"

namespace Lanmere::Corvane::Tools::Cloud {

// 32-bit float keys of persistent data domains, compared as the preference store's operator of the type.
class PersistentDataFloatOperator final : public PersistentDataTypeOperator<float> {
public:
    std::int32_t Compare(const float& a, const float& b) override { return detail::CompareFloats(a, b); }
};

}  // namespace Lanmere::Corvane::Tools::Cloud
