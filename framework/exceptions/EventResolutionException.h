#pragma once

#include <string_view>

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for an event verb for a type that no context of the caller's chain registered.
class EventResolutionException final : public TandrelException {
public:
    EventResolutionException(const Platform::TypeInfo* eventType, const Platform::TypeInfo* resolverType,
                             std::string_view contextName);

    // Builds the exception and adds its data entries.
    static EventResolutionException Create(const Platform::TypeInfo* eventType,
                                           const Platform::TypeInfo* resolverType,
                                           std::string_view contextName);
};

}  // namespace Lanmere::Tandrel
