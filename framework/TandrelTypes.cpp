#include "framework/TandrelTypes.h"

#include "framework/context/ContextRegistration.h"
#include "framework/context/Installer.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/inventory/ConsumableItem.h"
#include "framework/inventory/DurableItem.h"
#include "framework/inventory/Item.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel {

void RegisterTypes(Platform::TypeRegistry& registry) {
    // Plain installers named in context data are created by name as an Installer (abstract); the
    // context components can be made by name from scene data.
    registry.Add<Installer>();
    registry.Add<Context, Platform::Engine::Component>();
    registry.Add<SceneContextCreator, Platform::Engine::Component>();
    // Item classes derive from these; the inventory's text forms find the game's items by name.
    registry.Add<Inventory::Item>();
    registry.Add<Inventory::ConsumableItem, Inventory::Item>();
    registry.Add<Inventory::DurableItem, Inventory::Item>();
}

}  // namespace Lanmere::Tandrel
