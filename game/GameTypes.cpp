#include "game/GameTypes.h"

#include "game/shell/MonoActionService.h"
#include "platform/engine/Component.h"
#include "platform/runtime/TypeRegistry.h"

namespace Game {

void RegisterTypes(Platform::TypeRegistry& registry) {
    // The frame hub sits on the project context's template as a component.
    registry.Add<MonoActionService, Platform::Engine::Component>();
}

}  // namespace Game
