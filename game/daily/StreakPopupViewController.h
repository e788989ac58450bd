// Stand-in: opens the streak popup (comes with the daily puzzle)
#pragma once

namespace Game {

// Stand-in of the controller of the streak popup, registered by the game scene; it does nothing until the
// daily puzzle brings it.
class StreakPopupViewController {};

}  // namespace Game
