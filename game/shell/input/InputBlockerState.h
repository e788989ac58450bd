#pragma once

#include <cstdint>

namespace Game {

// Whether InputBlockerService holds the UI's input off.
enum class InputBlockerState : std::int32_t { Blocked = 0, Unblocked = 1 };

}  // namespace Game
