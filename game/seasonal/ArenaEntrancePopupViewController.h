// Stand-in: opens the arena's entrance popup (comes with the arena)
#pragma once

namespace Game {

// Stand-in of the controller of the arena's entrance popup, registered by the game scene; it does nothing until the
// seasonal events and arena brings it.
class ArenaEntrancePopupViewController {};

}  // namespace Game
