// Stand-in: opens the second no-ads offer popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the second no-ads offer popup, registered by the game scene; it does nothing until the
// economy and offers brings it.
class NoAdV2PopupViewController {};

}  // namespace Game
