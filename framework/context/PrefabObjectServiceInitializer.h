#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/exceptions/ServiceCreationFailureException.h"
#include "framework/exceptions/ServiceNotFoundInPrefabException.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

// Builds the service from a copy of a template object. The copy goes under WithParent's object, or
// to the top of the active scene, keeping the template's local placement unless
// WithPositionAndRotation gives its world position and rotation; it stays in the scene even when it
// lacks the service's component (ServiceNotFoundInPrefabException).
template <class TService>
class PrefabObjectServiceInitializer final
    : public TypedServiceInitializer<PrefabObjectServiceInitializer<TService>, TService> {
public:
    // Either a template object or a template component.
    struct Template {
        const Platform::Engine::GameObject* object = nullptr;
        const Platform::Engine::Component* component = nullptr;
    };

    PrefabObjectServiceInitializer& WithParent(Platform::Engine::GameObject* parent) {
        parent_ = parent;
        return *this;
    }

    PrefabObjectServiceInitializer& WithPositionAndRotation(Platform::Engine::Vector3 position,
                                                            Platform::Engine::Quaternion rotation) {
        position_ = position;
        rotation_ = rotation;
        return *this;
    }

    ServiceInstance CreateInstance() override {
        Template prefab;
        try {
            prefab = prefabGetter_();
        } catch (const std::exception&) {
            throw ServiceCreationFailureException::Create(this->mainInitializerType, getterName_,
                                                          std::current_exception());
        }
        const Platform::Engine::GameObject* original =
            prefab.object != nullptr ? prefab.object
                                     : (prefab.component != nullptr ? &prefab.component->GetGameObject() : nullptr);
        if (original == nullptr) throw std::invalid_argument("The Object you want to instantiate is null.");
        Platform::Engine::GameObject& copy = Platform::Engine::GameObject::Instantiate(*original, parent_.Get());
        if (position_ && rotation_) copy.SetPositionAndRotation(*position_, *rotation_);
        TService* service = nullptr;
        if constexpr (std::is_same_v<TService, Platform::Engine::GameObject>) {
            service = &copy;
        } else {
            service = copy.template GetComponent<TService>();
        }
        if (service == nullptr) {
            throw ServiceNotFoundInPrefabException::Create(original->Name(), &Platform::TypeOf<TService>());
        }
        return MakeServiceInstance<TService>(nullptr, service);  // the scene owns the copy
    }

private:
    template <class>
    friend class IncompleteServiceInitializer;

    std::function<Template()> prefabGetter_;
    std::string getterName_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> parent_;
    std::optional<Platform::Engine::Vector3> position_;
    std::optional<Platform::Engine::Quaternion> rotation_;
};

}  // namespace Lanmere::Tandrel
