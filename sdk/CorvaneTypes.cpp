#include "sdk/CorvaneTypes.h"

#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Corvane {

void RegisterTypes(Platform::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Lanmere::Corvane
