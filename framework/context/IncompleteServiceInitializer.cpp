#include "framework/context/IncompleteServiceInitializer.h"

#include "framework/exceptions/IncompleteServiceDefinitionException.h"
#include "framework/exceptions/ServiceCreationFailureException.h"

namespace Lanmere::Tandrel {

IncompleteServiceInitializerBase::IncompleteServiceInitializerBase() = default;

IncompleteServiceInitializerBase::~IncompleteServiceInitializerBase() = default;

ServiceInstance IncompleteServiceInitializerBase::CreateInstance() {
    throw IncompleteServiceDefinitionException::Create(mainInitializerType);
}

void IncompleteServiceInitializerBase::ThrowNullGetter() const {
    throw ServiceCreationFailureException::Create(mainInitializerType);
}

ServiceInitializer& IncompleteServiceInitializerBase::CompleteWithInstance(
    std::unique_ptr<InstancedObjectServiceInitializerBase> next, std::shared_ptr<void> holder, void* object,
    const ServiceTypeRecord& record) {
    next->SetInstance(std::move(holder), object, record);
    return ReplaceWith(std::move(next));
}

ServiceInitializer& IncompleteServiceInitializerBase::CompleteWithGetter(
    std::unique_ptr<InstancedObjectServiceInitializerBase> next, std::function<ServiceInstance()> getter,
    std::string_view getterName) {
    next->getterName_ = std::string(getterName);
    next->getter_ = std::move(getter);
    return ReplaceWith(std::move(next));
}

ServiceInitializer& IncompleteServiceInitializerBase::CompleteWithTemplate(
    std::unique_ptr<PrefabObjectServiceInitializerBase> next, PrefabObjectServiceInitializerBase::Template prefab) {
    next->SetTemplate(prefab);
    return ReplaceWith(std::move(next));
}

ServiceInitializer& IncompleteServiceInitializerBase::CompleteWithTemplateGetter(
    std::unique_ptr<PrefabObjectServiceInitializerBase> next,
    std::function<PrefabObjectServiceInitializerBase::Template()> getter, std::string_view getterName) {
    next->getterName_ = std::string(getterName);
    next->prefabGetter_ = std::move(getter);
    return ReplaceWith(std::move(next));
}

}  // namespace Lanmere::Tandrel
