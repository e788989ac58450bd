// Stand-in: opens the daily gift popup (comes with the daily puzzle)
#pragma once

namespace Game {

// Stand-in of the controller of the daily gift popup, registered by the game scene; it does nothing until the
// daily puzzle brings it.
class DailyGiftPopupViewController {};

}  // namespace Game
