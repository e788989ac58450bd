#include "framework/context/PrefabObjectServiceInitializer.h"

#include <exception>
#include <stdexcept>

#include "framework/exceptions/ServiceCreationFailureException.h"
#include "framework/exceptions/ServiceNotFoundInPrefabException.h"

namespace Lanmere::Tandrel {

PrefabObjectServiceInitializerBase::PrefabObjectServiceInitializerBase(
    const ServiceTypeRecord& record, void* (*findService)(Platform::Engine::GameObject&))
    : record_(&record), findService_(findService) {}

PrefabObjectServiceInitializerBase::~PrefabObjectServiceInitializerBase() = default;

void PrefabObjectServiceInitializerBase::SetTemplate(Template prefab) {
    getterName_ = "FromPrefab";
    prefabGetter_ = [prefab] { return prefab; };
}

ServiceInstance PrefabObjectServiceInitializerBase::CreateInstance() {
    Template prefab;
    try {
        prefab = prefabGetter_();
    } catch (const std::exception&) {
        throw ServiceCreationFailureException::Create(mainInitializerType, getterName_, std::current_exception());
    }
    const Platform::Engine::GameObject* original =
        prefab.object != nullptr ? prefab.object
                                 : (prefab.component != nullptr ? &prefab.component->GetGameObject() : nullptr);
    if (original == nullptr) throw std::invalid_argument("The Object you want to instantiate is null.");
    Platform::Engine::GameObject& copy = Platform::Engine::GameObject::Instantiate(*original, parent_.Get());
    if (position_ && rotation_) copy.SetPositionAndRotation(*position_, *rotation_);
    void* service = findService_(copy);
    if (service == nullptr) throw ServiceNotFoundInPrefabException::Create(original->Name(), &record_->type());
    return MakeServiceInstance(nullptr, service, *record_);  // the scene owns the copy
}

}  // namespace Lanmere::Tandrel
