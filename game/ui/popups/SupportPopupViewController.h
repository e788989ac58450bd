// Stand-in: opens the support popup (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the controller of the support popup, registered by the game scene; it does nothing until the
// profile and settings brings it.
class SupportPopupViewController {};

}  // namespace Game
