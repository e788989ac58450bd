#pragma once

#include "framework/core/ServiceType.h"

namespace Platform { class TypeInfo; }

namespace Lanmere::Tandrel {

// What injection needs of a context: the look-up through its chain. Context implements it; the
// injection code sees nothing else of the context.
class IServiceResolver {
public:
    // The service under (type, id) as a pointer to `type`, or nullptr. With `throwIfNotFound` a
    // missing service throws ServiceResolutionException naming `resolverType`.
    virtual void* ResolveService(const Platform::TypeInfo& type, const Platform::TypeInfo* resolverType,
                                 const ServiceType::IdType& id, bool throwIfNotFound) = 0;

protected:
    ~IServiceResolver() = default;
};

}  // namespace Lanmere::Tandrel
