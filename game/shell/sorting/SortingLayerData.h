#pragma once

#include <cstdint>

namespace Game {

// The sorting orders a view takes on its layer: its canvas, and its fade panel just below it.
struct SortingLayerData {
    std::int32_t ViewOrder = 0;   // the view's canvas
    std::int32_t FadeOrder = 0;   // its fade panel
};

}  // namespace Game
