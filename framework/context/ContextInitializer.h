#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/ServiceType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel {

class Context;
class InstancedObjectContextInitializer;
class PrefabObjectContextInitializer;

// A child-context registration made by an installer (Context::RegisterContext). The parent creates
// its children from these records, in list order, when it registers, and adopts the keys each one
// exposes. Child contexts are not owned by their parent.
class ContextInitializer {
public:
    using List = std::vector<std::unique_ptr<ContextInitializer>>;

    virtual ~ContextInitializer() = default;
    virtual Context* CreateInstance() = 0;

    Context* Initialize() {
        _instance = CreateInstance();
        return _instance;
    }

    List* initializersRef = nullptr;
    std::vector<ServiceType> exposedServiceTypes;
    Context* _instance = nullptr;

protected:
    // Removes `self` from the list and appends `next` at its end; the list order is the order of
    // the completion calls. `self` is destroyed.
    static ContextInitializer& Replace(ContextInitializer& self, std::unique_ptr<ContextInitializer> next);
};

// Registered but not yet completed with FromInstance: fails when the parent registers its children.
class IncompleteContextInitializer final : public ContextInitializer {
public:
    Context* CreateInstance() override;

    // The given context becomes the child. The caller keeps ownership of it.
    InstancedObjectContextInitializer& FromInstance(Context& instance);
    // A copy of the context template becomes the child (owned by the scene, like every copy).
    PrefabObjectContextInitializer& FromPrefab(const Context& prefab);
};

class InstancedObjectContextInitializer final : public ContextInitializer {
public:
    explicit InstancedObjectContextInitializer(Context& instance) : instance_(&instance) {}
    Context* CreateInstance() override { return instance_; }

    // The parent adopts (TService, id) from this child.
    template <class TService>
    InstancedObjectContextInitializer& Expose(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        exposedServiceTypes.push_back(ServiceType::Of<TService>(std::move(id)));
        return *this;
    }

private:
    Context* instance_;
};

// Copies its context template under WithParent's object, or at the top of the active scene, at the
// world position and rotation WithPositionAndRotation gives (else with the template's placement).
class PrefabObjectContextInitializer final : public ContextInitializer {
public:
    explicit PrefabObjectContextInitializer(const Context& prefab) : prefab_(&prefab) {}
    Context* CreateInstance() override;

    PrefabObjectContextInitializer& WithParent(Platform::Engine::GameObject* parent);
    PrefabObjectContextInitializer& WithPositionAndRotation(Platform::Engine::Vector3 position,
                                                            Platform::Engine::Quaternion rotation);
    template <class TService>
    PrefabObjectContextInitializer& Expose(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        exposedServiceTypes.push_back(ServiceType::Of<TService>(std::move(id)));
        return *this;
    }

private:
    const Context* prefab_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> parent_;
    std::optional<Platform::Engine::Vector3> position_;
    std::optional<Platform::Engine::Quaternion> rotation_;
};

}  // namespace Lanmere::Tandrel
