#pragma once

#include <string_view>

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a look-up with throwIfNotFound that no context of the chain answers.
class ServiceResolutionException final : public TandrelException {
public:
    ServiceResolutionException(const ServiceType& serviceType, const Platform::TypeInfo* resolverType,
                               std::string_view contextName);

    // Builds the exception and adds its data entries.
    static ServiceResolutionException Create(const ServiceType& serviceType,
                                             const Platform::TypeInfo* resolverType,
                                             std::string_view contextName);
};

}  // namespace Lanmere::Tandrel
