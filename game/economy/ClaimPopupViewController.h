// Stand-in: opens the reward claim popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the reward claim popup, registered by the game scene; it does nothing until the
// economy and offers brings it.
class ClaimPopupViewController {};

}  // namespace Game
