// Stand-in: opens the game screen's rewarded-ad offer popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the rewarded-ad offer popup of the game screen, registered by the game scene; it does nothing until the
// economy and offers brings it.
class RewardedPopupViewController {};

}  // namespace Game
