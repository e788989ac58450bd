#include "framework/context/ServiceLocator.h"

#include <exception>

#include "framework/context/ContextRegistration.h"
#include "framework/exceptions/ContextAlreadyInitializedException.h"
#include "framework/exceptions/ServiceAlreadyAdoptedException.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceTypeException.h"

namespace Lanmere::Tandrel {

ServiceLocator::ServiceLocator(Context& owner) : owner_(owner) {}

ServiceInitializer& ServiceLocator::RegisterRecord(const Platform::TypeInfo& type, ServiceType::IdType id,
                                                   bool isContextType, ServiceInitializer* (*make)()) {
    const ServiceType key(&type, std::move(id));
    CheckRegistration(key, isContextType);
    return AddInitializer(key, std::unique_ptr<ServiceInitializer>(make()));
}

ServiceInitializer& ServiceLocator::AddInitializer(const ServiceType& type,
                                                   std::unique_ptr<ServiceInitializer> initializer) {
    checker_.Check("ServiceLocator");
    initializer->mainInitializerType = type;
    initializer->initializersRef = &serviceInitializers_;
    initializer->targetInitializersRef = &serviceTargetInitializers_;
    initializer->ownerContext = &owner_;
    ServiceInitializer& result = *initializer;
    serviceInitializers_.Add(type, std::move(initializer));
    return result;
}

ServiceLocator::~ServiceLocator() {
    // Instances go in the reverse order of their creation, so a service outlives those that depend on it.
    services_.Clear();
    serviceInstances_.clear();
    while (!created_.empty()) created_.pop_back();
}

void ServiceLocator::CheckRegistration(const ServiceType& type, bool isContextType) const {
    checker_.Check("ServiceLocator");
    if (isInitialized_) throw ContextAlreadyInitializedException::Create(type);
    if (!CanRegister(type, isContextType)) throw ServiceAlreadyRegisteredException::Create(type);
}

bool ServiceLocator::CanRegister(const ServiceType& type, bool isContextType) const {
    if (isContextType) throw ServiceTypeException::Create(type);
    return !services_.Contains(type);
}

void ServiceLocator::ProcessInstalls() {
    for (auto& [key, initializer] : serviceInitializers_) {
        if (!initializer->registerTargets->empty()) continue;
        // The record's own key; its pointer is already of the key's type.
        initializer->AddTarget(key, [](void* object) { return object; });
    }
}

void ServiceLocator::AdoptServices(ServiceLocator& serviceLocator, const std::vector<ServiceType>& adoptedTypes) {
    checker_.Check("ServiceLocator");
    for (const ServiceType& type : adoptedTypes) {
        if (adoptedServices_.contains(type)) throw ServiceAlreadyAdoptedException::Create(type);
        if (services_.Contains(type) || serviceTargetInitializers_.contains(type)) {
            throw ServiceAlreadyRegisteredException::Create(type);
        }
        adoptedServices_.emplace(type, &serviceLocator);
    }
}

void ServiceLocator::Initialize() {
    checker_.Check("ServiceLocator");
    if (isInitialized_) return;
    isInitialized_ = true;
    for (const ServiceType& key : serviceInitializers_.Keys()) {
        auto* pending = serviceInitializers_.Find(key);  // gone when it was created as a dependency
        if (pending == nullptr || (*pending)->IsLazy()) continue;
        if ((*pending)->IsInitialized()) {
            auto dropped = serviceInitializers_.Erase(key);
            continue;
        }
        InitializeService(key, **pending);
    }
}

void ServiceLocator::InitializeService(const ServiceType& type, ServiceInitializer& initializer) {
    ServiceInstance instance = initializer.Initialize();
    // Keep what is needed of the records: both may be destroyed below.
    const std::shared_ptr<RegisterTargets> targets = initializer.registerTargets;
    const ServiceType main = initializer.mainInitializerType;

    auto created = std::make_unique<Created>();
    created->holder = std::move(instance.holder);
    created->identity = instance.identity;
    created->type = instance.type;
    created->dismissible = instance.dismissible;
    Created* record = created.get();
    created_.push_back(std::move(created));

    for (const RegisterTarget& target : *targets) {
        void* pointer = instance.object != nullptr ? target.cast(instance.object) : nullptr;
        services_.Add(target.key, Stored{pointer, record});
    }
    auto forwarding = std::move(serviceTargetInitializers_[type]);
    serviceTargetInitializers_.erase(type);
    auto pending = serviceInitializers_.Erase(main);
    if (instance.identity != nullptr) serviceInstances_.emplace(instance.identity, record);

    if (instance.object != nullptr) {
        instance.fulfill(owner_, instance.object);
        if (instance.refreshable != nullptr) owner_.CheckRefresh(instance.refreshable);
    }
}

void* ServiceLocator::GetService(const ServiceType& type) {
    checker_.Check("ServiceLocator");
    if (const Stored* stored = services_.Find(type)) return stored->pointer;
    auto lazy = serviceTargetInitializers_.find(type);
    if (lazy != serviceTargetInitializers_.end()) {
        InitializeService(type, *lazy->second);
        const Stored* stored = services_.Find(type);
        return stored != nullptr ? stored->pointer : nullptr;
    }
    auto adopted = adoptedServices_.find(type);
    if (adopted != adoptedServices_.end()) return adopted->second->GetService(type);
    return nullptr;
}

bool ServiceLocator::Resolve(const ServiceType& serviceType, void*& service) {
    service = GetService(serviceType);
    return service != nullptr;
}

void ServiceLocator::ResetServices() {
    checker_.Check("ServiceLocator");
    // Every dismissible service is dismissed once, in creation order. A failing Dismiss() does not
    // keep the others from being dismissed or the tables from being emptied; the first failure is
    // passed on afterwards.
    std::exception_ptr failure;
    for (const auto& created : created_) {
        if (created->dismissible == nullptr) continue;
        try {
            created->dismissible->Dismiss();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    serviceInitializers_.Clear();
    serviceTargetInitializers_.clear();
    services_.Clear();
    serviceInstances_.clear();
    while (!created_.empty()) created_.pop_back();
    if (failure) std::rethrow_exception(failure);
}

bool ServiceLocator::TryGetLazyService(const ServiceType& type, TargetTypeServiceInitializer*& initializer) const {
    auto it = serviceTargetInitializers_.find(type);
    initializer = it != serviceTargetInitializers_.end() ? it->second.get() : nullptr;
    return initializer != nullptr;
}

const Platform::TypeInfo* ServiceLocator::InstanceType(const void* identity) const {
    auto it = serviceInstances_.find(identity);
    return it != serviceInstances_.end() ? it->second->type : nullptr;
}

}  // namespace Lanmere::Tandrel
