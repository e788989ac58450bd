#pragma once

#include <cstdint>

namespace Game {

// The game mode with the timed arena told apart from the open one.
enum class SpecificGameMode : std::int32_t { Game = 0, DailyMeta = 1, Arena = 2, TimedArena = 3 };

}  // namespace Game
