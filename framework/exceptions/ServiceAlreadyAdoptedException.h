#pragma once

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for adopting a key that the parent already adopted from another child.
class ServiceAlreadyAdoptedException final : public TandrelException {
public:
    explicit ServiceAlreadyAdoptedException(const ServiceType& type);

    // Builds the exception and adds its data entries.
    static ServiceAlreadyAdoptedException Create(const ServiceType& type);
};

}  // namespace Lanmere::Tandrel
