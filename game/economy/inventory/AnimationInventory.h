// Stand-in: holds the amounts the coin and hint counters show while they animate (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the inventory of the amounts the coin and hint counters show while their fly-in
// animations run (which lag behind the player's inventory). It holds no items here; the counters'
// animations come with the economy screens.
class AnimationInventory final {};

}  // namespace Game
