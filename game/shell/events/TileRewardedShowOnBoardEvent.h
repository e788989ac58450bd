#pragma once

#include "framework/events/Event.h"

namespace Game {

class Cell;

// Sent by GameBoardController; followed by TileRewardedController. Registered app-wide.
struct TileRewardedShowOnBoardEvent : Lanmere::Tandrel::Event {
    ::Game::Cell* Cell = nullptr;   // the cell the rewarded button goes on; owned by the board
};

}  // namespace Game
