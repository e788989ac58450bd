// Stand-in: opens the timed-offer popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the timed-offer popup, registered by the game scene; it does nothing until the
// economy and offers brings it.
class TimedOfferPopupViewController {};

}  // namespace Game
