#pragma once

#include <cstdint>

namespace Lanmere::Corvane::Tools::Cloud {

// The value type of one synchronised key; the synchroniser picks its operator by it.
enum class DataType : std::int32_t { String = 0, Int = 1, Float = 2 };

}  // namespace Lanmere::Corvane::Tools::Cloud
