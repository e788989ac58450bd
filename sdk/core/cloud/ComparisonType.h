#pragma once

#include <cstdint>

namespace Lanmere::Corvane::Tools::Cloud {

// The merge rule of one synchronised key: which of two unequal values stays.
enum class ComparisonType : std::int32_t {
    Higher = 0,   // the greater value
    Lower = 1,    // the smaller value
    Latest = 2,   // the incoming value
    First = 3,    // the incoming value as well (the synchroniser decides which side is first)
};

}  // namespace Lanmere::Corvane::Tools::Cloud
