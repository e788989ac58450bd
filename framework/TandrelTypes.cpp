#include "framework/TandrelTypes.h"

#include "framework/inventory/ConsumableItem.h"
#include "framework/inventory/DurableItem.h"
#include "framework/inventory/Item.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel {

void RegisterTypes(Platform::TypeRegistry& registry) {
    // Item classes derive from these; the inventory's text forms find the game's items by name.
    registry.Add<Inventory::Item>();
    registry.Add<Inventory::ConsumableItem, Inventory::Item>();
    registry.Add<Inventory::DurableItem, Inventory::Item>();
}

}  // namespace Lanmere::Tandrel
