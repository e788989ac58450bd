#pragma once

#include <memory>
#include <unordered_map>

#include "framework/context/RegisterTarget.h"
#include "framework/context/ServiceInstance.h"
#include "framework/core/OrderedTable.h"
#include "framework/core/ServiceType.h"

namespace Lanmere::Tandrel {

class Context;
class ServiceInitializer;
class TargetTypeServiceInitializer;

using ServiceInitializerTable = OrderedTable<std::unique_ptr<ServiceInitializer>>;
using TargetInitializerTable = std::unordered_map<ServiceType, std::unique_ptr<TargetTypeServiceInitializer>>;

// The record a registration leaves behind: its key, the keys it becomes resolvable under, its
// laziness and the recipe for the instance. The service store creates the instance from it (at
// initialisation for eager records, at first look-up for lazy ones) and then drops it.
class ServiceInitializer {
public:
    ServiceInitializer();
    virtual ~ServiceInitializer();

    virtual bool IsInitialized() const { return _instance != nullptr; }
    virtual bool IsLazy() const { return isLazy; }
    virtual ServiceInstance CreateInstance() = 0;

    ServiceInstance Initialize() {
        ServiceInstance instance = CreateInstance();
        _instance = instance.object;
        return instance;
    }

    const ServiceType& MainInitializerType() const { return mainInitializerType; }
    const RegisterTargets& Targets() const { return *registerTargets; }

    // Shared by the record and all its forwarding records; filled by To/ToSelf and, for records
    // left without targets, by the store once the installers have run.
    std::shared_ptr<RegisterTargets> registerTargets = std::make_shared<RegisterTargets>();
    ServiceInitializerTable* initializersRef = nullptr;
    TargetInitializerTable* targetInitializersRef = nullptr;
    ServiceType mainInitializerType;
    bool isLazy = true;
    void* _instance = nullptr;
    Context* ownerContext = nullptr;

    // Adds `key` as a target and its forwarding record. A key already taken by another record of
    // the store fails with the table's duplicate-key failure.
    void AddTarget(const ServiceType& key, void* (*cast)(void*));
    bool HasTarget(const ServiceType& key) const;
    // The To modifier: `key` as a target reached with `cast` (null when the service type does not
    // convert to the key's type: ServiceNotAssignableException). A key already among the targets
    // fails with ServiceAlreadyRegisteredException; the record's own key is taken as ToSelf does,
    // under (serviceType, the key's id).
    void AddRegisterTarget(const ServiceType& key, void* (*cast)(void*), const Platform::TypeInfo& (*serviceType)());
    // The ToSelf modifier: `key` (the service type and an id) as a target.
    void AddSelfTarget(const ServiceType& key);

protected:
    // Puts `next` in this record's place in the store, with this record's key, targets, laziness
    // and context, and returns it. This record is destroyed: nothing of it may be used afterwards.
    ServiceInitializer& ReplaceWith(std::unique_ptr<ServiceInitializer> next);
    // The same with a new record made by `make` (detail::NewRecord).
    ServiceInitializer& ReplaceWith(ServiceInitializer* (*make)());

    void TakeOver(const ServiceInitializer& other) {
        registerTargets = other.registerTargets;
        initializersRef = other.initializersRef;
        targetInitializersRef = other.targetInitializersRef;
        mainInitializerType = other.mainInitializerType;
        isLazy = other.isLazy;
        ownerContext = other.ownerContext;
    }
};

namespace detail {
// A new record of type R, for the registration steps that are compiled once.
template <class R>
ServiceInitializer* NewRecord() {
    return new R();
}
}  // namespace detail

}  // namespace Lanmere::Tandrel
