#include "framework/context/InstancedObjectServiceInitializer.h"

#include <exception>
#include <utility>

#include "framework/exceptions/ServiceCreationFailureException.h"

namespace Lanmere::Tandrel {

InstancedObjectServiceInitializerBase::InstancedObjectServiceInitializerBase() = default;

InstancedObjectServiceInitializerBase::~InstancedObjectServiceInitializerBase() = default;

ServiceInstance InstancedObjectServiceInitializerBase::CreateInstance() {
    try {
        return getter_();
    } catch (const std::exception&) {
        throw ServiceCreationFailureException::Create(mainInitializerType, getterName_, std::current_exception());
    }
}

void InstancedObjectServiceInitializerBase::SetInstance(std::shared_ptr<void> holder, void* object,
                                                        const ServiceTypeRecord& record) {
    getterName_ = "FromInstance";
    getter_ = [holder = std::move(holder), object, &record] { return MakeServiceInstance(holder, object, record); };
}

}  // namespace Lanmere::Tandrel
