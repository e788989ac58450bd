#pragma once

#include <exception>
#include <functional>
#include <string>

#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/exceptions/ServiceCreationFailureException.h"

namespace Lanmere::Tandrel {

// The instance comes from a getter (a given object is wrapped in a getter that returns it). A
// failing getter is reported as ServiceCreationFailureException naming it.
template <class TService>
class InstancedObjectServiceInitializer final
    : public TypedServiceInitializer<InstancedObjectServiceInitializer<TService>, TService> {
public:
    ServiceInstance CreateInstance() override {
        try {
            return getter_();
        } catch (const std::exception&) {
            throw ServiceCreationFailureException::Create(this->mainInitializerType, getterName_,
                                                          std::current_exception());
        }
    }

private:
    template <class>
    friend class IncompleteServiceInitializer;

    std::function<ServiceInstance()> getter_;
    std::string getterName_;
};

}  // namespace Lanmere::Tandrel
