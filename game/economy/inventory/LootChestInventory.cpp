/*
 * Empties the loot chest into the player inventory through the framework's transfer; Inject or
 * SetPlayerInventory must come first.
 */
#include "game/economy/inventory/LootChestInventory.h"

#include <stdexcept>

#include "framework/injection/Injector.h"
#include "framework/inventory/TransferInventory.h"
#include "game/economy/inventory/PlayerInventory.h"

namespace Game {

void LootChestInventory::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void LootChestInventory::TransferToPlayerInventory() {
    // Checked before the transfer starts, so a missing target leaves the chest untouched.
    if (_playerInventory == nullptr) throw std::logic_error("The loot chest has no player inventory to transfer to");
    TransferAll().To(*_playerInventory, TRANSFER_REASON);
}

}  // namespace Game
