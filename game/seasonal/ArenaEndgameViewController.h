// Stand-in: shows the arena's end screen (comes with the arena)
#pragma once

namespace Game {

// Stand-in of the controller of the arena's end screen, registered by the game scene; it does nothing until the
// seasonal events and arena brings it.
class ArenaEndgameViewController {};

}  // namespace Game
