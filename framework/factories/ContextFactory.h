#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "framework/context/ContextProxy.h"
#include "framework/context/ContextRegistration.h"
#include "framework/core/ServiceType.h"
#include "framework/factories/ObjectFactory.h"

namespace Lanmere::Tandrel::Factory {

// Makes child contexts: Spawn copies the context template under the parent object and has the
// factory's owner context register the copy as a late child (it runs its installers; nothing
// injects or initialises it, which is the caller's business: Initialize() when it is wanted). The
// second form also hands out a proxy that resolves exactly the keys the registration exposed,
// starting at the new context, in the name of the factory's registered type. Both return the new
// context.
class ContextFactory : public ObjectFactory<Context> {
public:
    void SetExposedTypes(const std::vector<ServiceType>& exposedTypes) {
        _exposedTypes = std::unordered_set<ServiceType>(exposedTypes.begin(), exposedTypes.end());
    }
    // The type named in the proxy's look-ups (the registration sets the factory's own type).
    void SetResolvingType(const Platform::TypeInfo* type) { resolvingType_ = type; }
    const std::unordered_set<ServiceType>& ExposedTypes() const { return _exposedTypes; }

    Context* Spawn(Platform::Engine::GameObject* parent) override {
        Context& context = _prefab.CopyUnder(parent);
        if (ownerContext != nullptr) ownerContext->LateRegisterContext(context);
        return &context;
    }
    Context* Spawn(Platform::Engine::GameObject* parent, std::optional<ContextProxy>& contextProxy) {
        Context* context = Spawn(parent);
        contextProxy.emplace(*context, _exposedTypes,
                             resolvingType_ != nullptr ? resolvingType_ : &Platform::TypeOf<ContextFactory>());
        return context;
    }

private:
    std::unordered_set<ServiceType> _exposedTypes;
    const Platform::TypeInfo* resolvingType_ = nullptr;
};

}  // namespace Lanmere::Tandrel::Factory
