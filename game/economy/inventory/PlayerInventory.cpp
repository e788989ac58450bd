#include "game/economy/inventory/PlayerInventory.h"

#include "platform/engine/PreferenceStore.h"

namespace Game {

void PlayerInventory::PostCreateItem(Lanmere::Tandrel::Inventory::Item& item) {
    PersistentInventory::PostCreateItem(item);
    if (!Store().HasKey(item.finalKey)) item.amount = item.defaultAmount();
}

}  // namespace Game
