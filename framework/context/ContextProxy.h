#pragma once

#include <unordered_set>
#include <utility>

#include "framework/context/Context.h"
#include "framework/core/ServiceType.h"
#include "framework/exceptions/ServiceNotExposedException.h"

namespace Lanmere::Tandrel {

// A narrow look-up into a context spawned by a factory: only the exposed keys are handed out, and a
// look-up starts at the spawned context and walks up its chain. Not owning: the context belongs to
// the scene; once it is destroyed its own services are no longer found through the proxy.
class ContextProxy {
public:
    ContextProxy(Context& context, std::unordered_set<ServiceType> exposedTypes, const Platform::TypeInfo* resolverType)
        : context_(&context), exposedTypes_(std::move(exposedTypes)), resolverType_(resolverType) {}

    template <class T>
    T* Resolve(bool throwIfNotFound = true) {
        return Resolve<T>(ServiceType::DEFAULT_ID, throwIfNotFound);
    }
    template <class T>
    T* Resolve(const ServiceType::IdType& id, bool throwIfNotFound = true) {
        const ServiceType key = ServiceType::Of<T>(id);
        if (!exposedTypes_.contains(key)) throw ServiceNotExposedException::Create(key, context_->ObjectName());
        return context_->Resolve<T>(resolverType_, id, throwIfNotFound);
    }

    template <class T>
    T* Resolve(const char* id, bool throwIfNotFound = true) {
        return Resolve<T>(ServiceType::IdType(id), throwIfNotFound);
    }

    Context& GetContext() const { return *context_; }

private:
    Context* context_;
    std::unordered_set<ServiceType> exposedTypes_;
    const Platform::TypeInfo* resolverType_;
};

}  // namespace Lanmere::Tandrel
