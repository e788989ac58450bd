// Stand-in: holds granted or bought goods until the claim popup moves them into the inventory (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the loot chest, which holds granted or bought goods until the claim popup moves them
// into the player's inventory. Nothing is granted through it here; the claim flow comes with the
// economy screens.
class LootChestInventory final {};

}  // namespace Game
