#pragma once

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for creating a service whose registration was left without a completion verb.
class IncompleteServiceDefinitionException final : public TandrelException {
public:
    explicit IncompleteServiceDefinitionException(const ServiceType& type);

    // Builds the exception and adds its data entries.
    static IncompleteServiceDefinitionException Create(const ServiceType& type);
};

}  // namespace Lanmere::Tandrel
