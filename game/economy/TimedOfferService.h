// Stand-in: runs the timed offers: their clock, pacing and purchase (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the timed offers (their clock, pacing and purchase). None runs here; timed offers
// come with the economy screens.
class TimedOfferService final {};

}  // namespace Game
