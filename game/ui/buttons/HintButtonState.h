#pragma once

#include <cstdint>

namespace Game {

// The face of a hint button: the tutorial's, the price pill (no booster held), the count badge, or
// none yet.
enum class HintButtonState : std::int32_t { Tutorial = 0, NoHint = 1, HasHint = 2, NotInitialized = 3 };

}  // namespace Game
