// Stand-in: opens the offer popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the offer popup, registered by the game scene; it does nothing until the
// economy and offers brings it.
class OfferPopupViewController {};

}  // namespace Game
