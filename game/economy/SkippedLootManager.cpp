/*
 * Empties leftover loot into the player's inventory once at start.
 */
#include "game/economy/SkippedLootManager.h"

#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/LootChestInventory.h"

namespace Game {

void SkippedLootManager::Inject(Lanmere::Tandrel::Injector& in) { in(_lootChestInventory); }

void SkippedLootManager::Initialize() {
    // The results are ignored: reading loads each kind, which has to happen before the transfer.
    for (const auto& [itemType, itemClass] : GameConstants::ItemTypeMap()) {
        if (itemClass != nullptr) _lootChestInventory->Get(*itemClass);
    }
    _lootChestInventory->TransferToPlayerInventory();
}

}  // namespace Game
