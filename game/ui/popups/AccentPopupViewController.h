// Stand-in: opens the accent popup (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the controller of the accent popup, registered by the game scene; it does nothing until the
// UI kit brings it.
class AccentPopupViewController {};

}  // namespace Game
