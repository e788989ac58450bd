#pragma once

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a service, pool or factory registration on a store that is already initialised.
class ContextAlreadyInitializedException final : public TandrelException {
public:
    explicit ContextAlreadyInitializedException(const ServiceType& type);

    // Builds the exception and adds its data entries.
    static ContextAlreadyInitializedException Create(const ServiceType& type);
};

}  // namespace Lanmere::Tandrel
