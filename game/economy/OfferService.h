// Stand-in: paces the offers shown to the player and fills the offer popup (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the offers shown to the player (their pacing and the offer popup's content). It
// offers nothing here; offers come with the economy screens.
class OfferService final {};

}  // namespace Game
