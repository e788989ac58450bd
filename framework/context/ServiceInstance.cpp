#include "framework/context/ServiceInstance.h"

#include <utility>

namespace Lanmere::Tandrel {
namespace {

struct ServiceObjectDeleter {
    void (*destroy)(void*);
    void operator()(void* object) const { destroy(object); }
};

}  // namespace

ServiceInstance MakeServiceInstance(std::shared_ptr<void> holder, void* object, const ServiceTypeRecord& record) {
    ServiceInstance instance;
    instance.holder = std::move(holder);
    instance.object = object;
    instance.type = &record.type();
    if (object != nullptr) record.describe(object, instance);
    instance.fulfill = record.fulfill;
    return instance;
}

std::shared_ptr<void> OwnServiceObject(void* object, void (*destroy)(void*)) {
    return std::shared_ptr<void>(object, ServiceObjectDeleter{destroy});
}

}  // namespace Lanmere::Tandrel
