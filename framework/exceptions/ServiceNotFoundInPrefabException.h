#pragma once

#include <string_view>

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a copied service template without a component of the service type.
class ServiceNotFoundInPrefabException final : public TandrelException {
public:
    ServiceNotFoundInPrefabException(std::string_view prefabName, const Platform::TypeInfo* type);

    // Builds the exception and adds its data entries.
    static ServiceNotFoundInPrefabException Create(std::string_view prefabName,
                                                   const Platform::TypeInfo* type);
};

}  // namespace Lanmere::Tandrel
