#pragma once

namespace Game {

// Where the player stands in the plant-growing event.
enum class BotanicStatus { NotActive = 0, InProgress = 1, Completed = 2, Expired = 3 };

}  // namespace Game
