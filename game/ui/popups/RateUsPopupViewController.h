// Stand-in: opens the rate-us popup (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the controller of the rate-us popup, registered by the game scene; it does nothing until the
// profile and settings brings it.
class RateUsPopupViewController {};

}  // namespace Game
