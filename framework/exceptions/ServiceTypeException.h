#pragma once

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for registering a type that derives from Context as a service.
class ServiceTypeException final : public TandrelException {
public:
    explicit ServiceTypeException(const ServiceType& type);

    // Builds the exception and adds its data entries.
    static ServiceTypeException Create(const ServiceType& type);
};

}  // namespace Lanmere::Tandrel
