#pragma once

#include <string>
#include <unordered_set>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/core/ServiceType.h"
#include "framework/exceptions/ServiceNotExposedException.h"
#include "framework/exceptions/ServiceResolutionException.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel {

// A narrow look-up into a context spawned by a factory: only the exposed keys are handed out, and a
// look-up starts at the spawned context and walks up its chain. Not owning: the context belongs to
// the scene. The proxy holds it weakly: once the context is destroyed nothing is found through the
// proxy any more (ServiceResolutionException naming the context, or nullptr without
// throwIfNotFound), instead of reaching into a freed object.
class ContextProxy {
public:
    ContextProxy(Context& context, std::unordered_set<ServiceType> exposedTypes, const Platform::TypeInfo* resolverType)
        : context_(&context),
          contextName_(context.ObjectName()),
          exposedTypes_(std::move(exposedTypes)),
          resolverType_(resolverType) {}

    template <class T>
    T* Resolve(bool throwIfNotFound = true) {
        return Resolve<T>(ServiceType::DEFAULT_ID, throwIfNotFound);
    }
    template <class T>
    T* Resolve(const ServiceType::IdType& id, bool throwIfNotFound = true) {
        const ServiceType key = ServiceType::Of<T>(id);
        if (!exposedTypes_.contains(key)) throw ServiceNotExposedException::Create(key, contextName_);
        Context* context = context_.Get();
        if (context == nullptr) {
            if (throwIfNotFound) throw ServiceResolutionException::Create(key, resolverType_, contextName_);
            return nullptr;
        }
        return context->Resolve<T>(resolverType_, id, throwIfNotFound);
    }

    template <class T>
    T* Resolve(const char* id, bool throwIfNotFound = true) {
        return Resolve<T>(ServiceType::IdType(id), throwIfNotFound);
    }

    // The spawned context; std::logic_error once it is destroyed.
    Context& GetContext() const { return *context_; }
    bool IsContextAlive() const { return context_ != nullptr; }

private:
    Platform::Engine::ObjectRef<Context> context_;
    std::string contextName_;
    std::unordered_set<ServiceType> exposedTypes_;
    const Platform::TypeInfo* resolverType_;
};

}  // namespace Lanmere::Tandrel
