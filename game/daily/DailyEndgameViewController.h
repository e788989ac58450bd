// Stand-in: shows the daily puzzle's end screen (comes with the daily puzzle)
#pragma once

namespace Game {

// Stand-in of the controller of the daily puzzle's end screen, registered by the game scene; it does nothing until the
// daily puzzle brings it.
class DailyEndgameViewController {};

}  // namespace Game
