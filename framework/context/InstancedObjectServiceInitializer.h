#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"

namespace Lanmere::Tandrel {

class IncompleteServiceInitializerBase;

// The part of the instance record that does not depend on the service type (compiled once).
class InstancedObjectServiceInitializerBase : public ServiceInitializer {
public:
    ~InstancedObjectServiceInitializerBase() override;

    ServiceInstance CreateInstance() override;

protected:
    friend class IncompleteServiceInitializerBase;

    InstancedObjectServiceInitializerBase();

    // The given object (a pointer to the record's type, may be null) is the instance, shared with
    // `holder` (empty when the caller keeps ownership).
    void SetInstance(std::shared_ptr<void> holder, void* object, const ServiceTypeRecord& record);

    std::function<ServiceInstance()> getter_;
    std::string getterName_;
};

// The instance comes from a getter (a given object is wrapped in a getter that returns it). A
// failing getter is reported as ServiceCreationFailureException naming it.
template <class TService>
class InstancedObjectServiceInitializer final
    : public InstancedObjectServiceInitializerBase,
      public TypedServiceInitializer<InstancedObjectServiceInitializer<TService>, TService> {};

}  // namespace Lanmere::Tandrel
