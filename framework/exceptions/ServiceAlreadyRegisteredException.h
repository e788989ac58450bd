#pragma once

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a registration whose key already holds a created service, a repeated target, or adopting a key
// the parent holds itself.
class ServiceAlreadyRegisteredException final : public TandrelException {
public:
    explicit ServiceAlreadyRegisteredException(const ServiceType& type);

    // Builds the exception and adds its data entries.
    static ServiceAlreadyRegisteredException Create(const ServiceType& type);
};

}  // namespace Lanmere::Tandrel
