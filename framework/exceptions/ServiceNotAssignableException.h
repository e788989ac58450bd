#pragma once

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for to<T>() with a type that the registered type cannot be assigned to.
class ServiceNotAssignableException final : public TandrelException {
public:
    ServiceNotAssignableException(const ServiceType& registerType, const ServiceType& serviceType);

    // Builds the exception and adds its data entries.
    static ServiceNotAssignableException Create(const ServiceType& registerType,
                                                const ServiceType& serviceType);
};

}  // namespace Lanmere::Tandrel
