#pragma once

#include <string>

#include "framework/inventory/PersistentInventory.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// The loot chest: goods bought or granted but not yet shown to the player, kept under
// "SoviLootChest." + the item's key in the preference store (0 when never stored). The claim popup
// moves them into the player's inventory when it closes; SkippedLootManager moves what an
// interrupted run left here at the next loader start. No logger. App-wide, lazy; the player
// inventory outlives it.
class LootChestInventory final : public Lanmere::Tandrel::Inventory::PersistentInventory {
public:
    static constexpr const char* PREFIX = "SoviLootChest";
    static constexpr const char* TRANSFER_REASON = "PlayerSkippedLoot";

    using PersistentInventory::PersistentInventory;

    void Inject(Lanmere::Tandrel::Injector& in);
    // For a chest made outside a context.
    void SetPlayerInventory(PlayerInventory* playerInventory) { _playerInventory = playerInventory; }

    std::string KeyPrefix() const override { return PREFIX; }

    // Moves every item held in memory whose amount differs from its default into the player's
    // inventory with "PlayerSkippedLoot": taken from here, then added there, each side stored and
    // its listeners called. A negative difference moves nothing. Raises no bus event: the callers
    // report the change. Items never requested are not visited.
    void TransferToPlayerInventory();

private:
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
