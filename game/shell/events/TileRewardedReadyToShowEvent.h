#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by TileRewardedController; followed by GameBoardController. Registered app-wide.
struct TileRewardedReadyToShowEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
