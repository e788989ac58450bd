// Stand-in: shows the ad-break screen before an interstitial (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the controller of the ad-break screen, registered by the game scene; it does nothing until the
// economy and offers brings it.
class AdBreakViewController {};

}  // namespace Game
