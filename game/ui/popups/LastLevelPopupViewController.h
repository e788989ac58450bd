// Stand-in: opens the last-level popup (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the controller of the last-level popup, registered by the game scene; it does nothing until the
// UI kit brings it.
class LastLevelPopupViewController {};

}  // namespace Game
