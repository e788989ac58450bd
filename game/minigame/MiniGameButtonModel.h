#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseBadgeButtonModel.h"

namespace Game {

// The menu's mini-game button: its badge, and the temple stones the player has and the active
// stage asks for.
struct MiniGameButtonModel : BaseBadgeButtonModel {
    std::int32_t CurrentStones = 0;
    std::int32_t RequiredStones = 0;
};

}  // namespace Game
