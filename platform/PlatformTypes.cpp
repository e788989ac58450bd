#include "platform/PlatformTypes.h"

#include "platform/runtime/TypeRegistry.h"
#include "platform/services/RemoteConfigService.h"

namespace Platform {

void RegisterTypes(TypeRegistry& registry) {
    // The outside services' clients that this platform has (stand-ins), found by name by their bridges.
    registry.Add<Services::RemoteConfigService>("Platform");
}

}  // namespace Platform
