#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Lanmere::Tandrel {

class IncompleteServiceInitializerBase;

// The part of the template record that does not depend on the service type (compiled once).
class PrefabObjectServiceInitializerBase : public ServiceInitializer {
public:
    // Either a template object or a template component.
    struct Template {
        const Platform::Engine::GameObject* object = nullptr;
        const Platform::Engine::Component* component = nullptr;
    };

    ~PrefabObjectServiceInitializerBase() override;

    ServiceInstance CreateInstance() override;

protected:
    friend class IncompleteServiceInitializerBase;

    // `findService` finds the service (a pointer to the record's type) on the copy, or gives null.
    PrefabObjectServiceInitializerBase(const ServiceTypeRecord& record,
                                       void* (*findService)(Platform::Engine::GameObject&));

    // The template given by FromPrefab.
    void SetTemplate(Template prefab);

    const ServiceTypeRecord* record_;
    void* (*findService_)(Platform::Engine::GameObject&);
    std::function<Template()> prefabGetter_;
    std::string getterName_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> parent_;
    std::optional<Platform::Engine::Vector3> position_;
    std::optional<Platform::Engine::Quaternion> rotation_;
};

namespace detail {
template <class T>
void* FindServiceOn(Platform::Engine::GameObject& copy) {
    if constexpr (std::is_same_v<T, Platform::Engine::GameObject>) {
        return &copy;
    } else {
        return copy.template GetComponent<T>();
    }
}
}  // namespace detail

// Builds the service from a copy of a template object. The copy goes under WithParent's object, or
// to the top of the active scene, keeping the template's local placement unless
// WithPositionAndRotation gives its world position and rotation; it stays in the scene even when it
// lacks the service's component (ServiceNotFoundInPrefabException).
template <class TService>
class PrefabObjectServiceInitializer final
    : public PrefabObjectServiceInitializerBase,
      public TypedServiceInitializer<PrefabObjectServiceInitializer<TService>, TService> {
public:
    PrefabObjectServiceInitializer()
        : PrefabObjectServiceInitializerBase(detail::serviceTypeRecord<TService>, &detail::FindServiceOn<TService>) {}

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
};

}  // namespace Lanmere::Tandrel
