#pragma once

#include "game/core/background/BaseReturningFromBackgroundHelper.h"

namespace Game {

// The return-from-background rule of every scene and mode: the base's 30-minute rule. Registered by
// the composition root, resolvable only as BaseReturningFromBackgroundHelper.
class GameReturningFromBackgroundHelper final : public BaseReturningFromBackgroundHelper {};

}  // namespace Game
