#pragma once

#include "framework/events/Event.h"

namespace Game {

class Cell;

// Its senders and followers: game/EVENTS.md.
struct TileRewardedShowOnBoardEvent : Lanmere::Tandrel::Event {
    ::Game::Cell* Cell = nullptr;   // the cell the rewarded button goes on; owned by the board
};

}  // namespace Game
