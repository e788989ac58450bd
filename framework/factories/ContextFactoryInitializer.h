/*
 * Collects the exposed keys and the template getter at registration and spends them when
 * CreateInstance builds the factory. Both are copied into the new factory, so an Expose call made
 * after that changes this record but not the factory already built. The inherited owner context
 * has to be set by then, because ContextFactory::Spawn skips the late registration of a new
 * context when it is null.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/context/ContextRegistration.h"
#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/factories/ObjectFactoryModel.h"

namespace Lanmere::Tandrel {

// The registration of a factory of child contexts (Context::RegisterFactory<TFactory>(contextPrefab)):
// as ObjectFactoryInitializer<Context, TFactory>, and it hands the keys collected by Expose to the
// new factory, whose proxies resolve exactly those.
template <class TFactory>
class ContextFactoryInitializer final
    : public ServiceInitializer,
      public TypedServiceInitializer<ContextFactoryInitializer<TFactory>, TFactory> {
public:
    explicit ContextFactoryInitializer(Listener<const Context*()> prefabGetter) : prefabGetter_(std::move(prefabGetter)) {}

    template <class TService>
    ContextFactoryInitializer& Expose(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        // The same key exposed twice is stored twice here and collapses to one in the factory's
        // set.
        _exposedServiceTypes.push_back(ServiceType::Of<TService>(std::move(id)));
        return *this;
    }

    ServiceInstance CreateInstance() override {
        auto factory = std::make_shared<TFactory>();
        Models::ObjectFactoryModel<Context> model;
        model.OwnerContext = this->ownerContext;
        model.PrefabGetter = prefabGetter_;
        factory->Build(model);
        factory->SetExposedTypes(_exposedServiceTypes);
        factory->SetResolvingType(&Platform::TypeOf<TFactory>());
        // Read before the move below: inside the same call, get() could run after the pointer had
        // been moved out.
        TFactory* raw = factory.get();
        return MakeServiceInstance<TFactory>(std::move(factory), raw);
    }

private:
    Listener<const Context*()> prefabGetter_;
    std::vector<ServiceType> _exposedServiceTypes;
};

}  // namespace Lanmere::Tandrel
