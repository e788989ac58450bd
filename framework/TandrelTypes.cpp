#include "framework/TandrelTypes.h"

#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel {

void RegisterTypes(Platform::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Lanmere::Tandrel
