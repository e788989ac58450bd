#pragma once

#include "framework/events/Event.h"

namespace Game {

// The board and wheel of a new level are built. Sent by BaseGameLogicController; followed by
// BoardLevelBeginController, ButtonContextAnimationScript and WheelController. Registered
// by the game scene and by the tutorial-level scene: separate channels, each service reaching the
// nearest one up its own context chain.
struct LevelBeginEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
