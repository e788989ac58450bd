#pragma once

#include <cstdint>

namespace Game {

// The screens the "screen_view" report names.
enum class AnalyticsScreenType : std::int32_t {
    None = 0,
    SetStartView = 6,
};

}  // namespace Game
