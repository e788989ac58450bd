#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/context/IncompleteServiceInitializer.h"
#include "framework/context/ServiceInitializer.h"
#include "framework/context/TargetTypeServiceInitializer.h"
#include "framework/core/OrderedTable.h"
#include "framework/core/ServiceType.h"
#include "platform/engine/MainThreadChecker.h"

namespace Lanmere::Tandrel {

class Context;

// The per-context registry of singleton services, keyed by ServiceType. It holds the pending
// registrations, creates each service at most once (eagerly at initialisation, lazily at the first
// look-up), stores the created instance under every key it is to be found through, forwards
// look-ups of adopted keys to a child context's store, and dismisses and forgets everything when
// its context goes. It owns its records and the instances it created; adopted stores belong to the
// child contexts, which outlive the look-ups made through them. Main thread only.
class ServiceLocator {
public:
    explicit ServiceLocator(Context& owner);
    ~ServiceLocator();
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // The checks every service, pool and factory registration runs, in this order: the store is
    // initialised (ContextAlreadyInitializedException), the key's type derives from Context
    // (ServiceTypeException), a created service holds the key (ServiceAlreadyRegisteredException).
    template <class TService>
    void CheckRegistration(const ServiceType& type) const {
        CheckRegistration(type, std::is_base_of_v<Context, TService>);
    }
    void CheckRegistration(const ServiceType& type, bool isContextType) const;

    // Adds a pending registration record under its own key (after CheckRegistration). A second
    // pending registration of a key fails with the table's duplicate-key failure.
    ServiceInitializer& AddInitializer(const ServiceType& type, std::unique_ptr<ServiceInitializer> initializer);
    template <class TInitializer>
    TInitializer& AddInitializer(const ServiceType& type, std::unique_ptr<TInitializer> initializer) {
        return static_cast<TInitializer&>(
            AddInitializer(type, std::unique_ptr<ServiceInitializer>(std::move(initializer))));
    }

    template <class TService>
    IncompleteServiceInitializer<TService>& Register(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        return static_cast<IncompleteServiceInitializer<TService>&>(
            RegisterRecord(Platform::TypeOf<TService>(), std::move(id), std::is_base_of_v<Context, TService>,
                           &detail::NewRecord<IncompleteServiceInitializer<TService>>));
    }
    // Register's steps: the key (type, id), CheckRegistration, then the new record `make` gives
    // added under the key.
    ServiceInitializer& RegisterRecord(const Platform::TypeInfo& type, ServiceType::IdType id, bool isContextType,
                                       ServiceInitializer* (*make)());

    // Gives every pending registration without targets its own key as target.
    void ProcessInstalls();
    // Records the child's store for each key (ServiceAlreadyAdoptedException,
    // ServiceAlreadyRegisteredException).
    void AdoptServices(ServiceLocator& serviceLocator, const std::vector<ServiceType>& adoptedTypes);
    // Drops the keys adopted from a child's store that is going away.
    void ForgetAdoptionsFrom(const ServiceLocator& serviceLocator) {
        std::erase_if(adoptedServices_, [&](const auto& entry) { return entry.second == &serviceLocator; });
    }
    // Creates the eager services once, in registration order. Registration is closed afterwards.
    void Initialize();
    // Creates, stores, injects and initialises one service.
    void InitializeService(const ServiceType& type, ServiceInitializer& initializer);
    // The instance under the key (created now when lazy), as a pointer to the key's type; nullptr
    // when this store has none.
    void* GetService(const ServiceType& type);
    bool Resolve(const ServiceType& serviceType, void*& service);
    template <class T>
    bool Resolve(const ServiceType::IdType& id, T*& service) {
        service = static_cast<T*>(GetService(ServiceType::Of<T>(id)));
        return service != nullptr;
    }
    // Dismisses the created services in creation order and empties the tables.
    void ResetServices();

    // False when a created service holds the key; ServiceTypeException for a context type.
    bool CanRegister(const ServiceType& type, bool isContextType) const;
    bool IsServiceAvailable(const ServiceType& type) const { return services_.Contains(type); }
    bool IsLazyServiceAvailable(const ServiceType& type) const { return serviceTargetInitializers_.contains(type); }
    bool IsAdoptedServiceAvailable(const ServiceType& type) const { return adoptedServices_.contains(type); }
    bool TryGetLazyService(const ServiceType& type, TargetTypeServiceInitializer*& initializer) const;
    bool ContainsServiceInstance(const void* identity) const { return serviceInstances_.contains(identity); }
    // The registered type of a created service, or nullptr.
    const Platform::TypeInfo* InstanceType(const void* identity) const;
    bool IsInitialized() const { return isInitialized_; }
    Context& OwnerContext() const { return owner_; }

private:
    struct Created {
        std::shared_ptr<void> holder;
        const void* identity = nullptr;
        const Platform::TypeInfo* type = nullptr;
        IDismissible* dismissible = nullptr;
    };
    struct Stored {
        void* pointer = nullptr;  // the instance as a pointer to the key's type
        Created* created = nullptr;
    };

    Context& owner_;
    Platform::Engine::MainThreadChecker checker_;
    OrderedTable<Stored> services_;
    std::vector<std::unique_ptr<Created>> created_;  // creation order; owns the instances
    std::unordered_map<const void*, Created*> serviceInstances_;
    ServiceInitializerTable serviceInitializers_;
    TargetInitializerTable serviceTargetInitializers_;
    std::unordered_map<ServiceType, ServiceLocator*> adoptedServices_;
    bool isInitialized_ = false;
};

}  // namespace Lanmere::Tandrel
