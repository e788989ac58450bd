// Stand-in: opens the arena's exit popup (comes with the arena)
#pragma once

namespace Game {

// Stand-in of the controller of the arena's exit popup, registered by the game scene; it does nothing until the
// UI kit brings it.
class ArenaExitPopupViewController {};

}  // namespace Game
