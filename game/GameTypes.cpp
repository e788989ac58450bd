#include "game/GameTypes.h"

#include "platform/runtime/TypeRegistry.h"

namespace Game {

void RegisterTypes(Platform::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Game
