#pragma once

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for finding the context of an object that no active context owns and that is not being initialised.
class ServiceNotFoundException final : public TandrelException {
public:
    explicit ServiceNotFoundException(const Platform::TypeInfo* type);

    // Builds the exception and adds its data entries.
    static ServiceNotFoundException Create(const Platform::TypeInfo* type);
};

}  // namespace Lanmere::Tandrel
