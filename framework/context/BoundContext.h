#pragma once

#include <cstdint>

namespace Lanmere::Tandrel {

// The root context a scene context hangs below.
enum class BoundContext : std::int32_t {
    None = 0,
    Bootstrap = 1,
    Project = 2,
};

}  // namespace Lanmere::Tandrel
