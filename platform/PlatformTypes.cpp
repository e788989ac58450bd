#include "platform/PlatformTypes.h"

#include "platform/runtime/TypeRegistry.h"

namespace Platform {

void RegisterTypes(TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Platform
