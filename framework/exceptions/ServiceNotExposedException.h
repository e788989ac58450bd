#pragma once

#include <string_view>

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a context proxy asked for a key outside its exposed keys.
class ServiceNotExposedException final : public TandrelException {
public:
    ServiceNotExposedException(const ServiceType& type, std::string_view contextName);

    // Builds the exception and adds its data entries.
    static ServiceNotExposedException Create(const ServiceType& type, std::string_view contextName);
};

}  // namespace Lanmere::Tandrel
