#pragma once

namespace Game {

// Where the player stands in the vase-repair event.
enum class KintsugiStatus { InProgress = 0, Completed = 1, Expired = 2 };

}  // namespace Game
