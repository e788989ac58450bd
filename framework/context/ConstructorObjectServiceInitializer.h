#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

namespace detail {

template <class A>
const Platform::TypeInfo* ArgumentTypeOf(const A& argument) {
    if constexpr (std::is_null_pointer_v<A>) {
        return nullptr;
    } else if constexpr (std::is_pointer_v<A>) {
        return argument != nullptr ? &Platform::TypeOf<std::remove_pointer_t<A>>() : nullptr;
    } else {
        return &Platform::TypeOf<A>();
    }
}

inline Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObjectOf(Platform::Engine::GameObject* object) {
    return object;
}
inline Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObjectOf(Platform::Engine::GameObject& object) {
    return &object;
}
template <class A>
Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObjectOf(const A&) {
    return {};  // anything but a scene object
}

}  // namespace detail

// How the constructor record builds, owns and adds one service type: one constant record per type.
struct ConstructorRecord {
    const ServiceTypeRecord* service = nullptr;
    bool isComponent = false;
    void* (*construct)() = nullptr;  // null without a public default constructor (and for components)
    void (*destroy)(void*) = nullptr;
    // For a type that shares itself (enable_shared_from_this): its own holder of a new object.
    std::shared_ptr<void> (*share)(void*) = nullptr;
    void* (*addComponent)(Platform::Engine::GameObject&) = nullptr;  // components
};

namespace detail {

template <class T>
void* NewObject() {
    return new T();  // value-initialised
}
template <class T>
void DeleteObject(void* object) {
    delete static_cast<T*>(object);
}
template <class T>
std::shared_ptr<void> ShareObject(void* object) {
    return std::shared_ptr<T>(static_cast<T*>(object));
}
template <class T>
void* AddComponentTo(Platform::Engine::GameObject& object) {
    return &object.template AddComponent<T>();
}

template <class T>
consteval ConstructorRecord MakeConstructorRecord() {
    ConstructorRecord record;
    record.service = &serviceTypeRecord<T>;
    if constexpr (std::is_base_of_v<Platform::Engine::Component, T>) {
        record.isComponent = true;
        record.addComponent = &AddComponentTo<T>;
    } else {
        if constexpr (std::is_default_constructible_v<T>) record.construct = &NewObject<T>;
        record.destroy = &DeleteObject<T>;
        if constexpr (requires(T& object) { object.weak_from_this(); }) record.share = &ShareObject<T>;
    }
    return record;
}

template <class T>
inline constexpr ConstructorRecord constructorRecord = MakeConstructorRecord<T>();

}  // namespace detail

// The part of the constructor record that does not depend on the service type (compiled once).
class ConstructorObjectServiceInitializerBase : public ServiceInitializer {
public:
    ~ConstructorObjectServiceInitializerBase() override;

    ServiceInstance CreateInstance() override;

protected:
    explicit ConstructorObjectServiceInitializerBase(const ConstructorRecord& record);

    const ConstructorRecord* record_;
    std::function<void*()> construct_;  // from WithArguments: a new object of the service type
    std::vector<const Platform::TypeInfo*> argumentTypes_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> sceneObject_;  // component services
};

// Builds the service with its constructor, from the arguments given by WithArguments (none by
// default). A failing constructor is reported as ServiceCreationFailureException with the
// argument types and the failure inside.
template <class TService>
class ConstructorObjectServiceInitializer final
    : public ConstructorObjectServiceInitializerBase,
      public TypedServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService> {
public:
    static constexpr bool IsComponent = std::is_base_of_v<Platform::Engine::Component, TService>;

    ConstructorObjectServiceInitializer()
        : ConstructorObjectServiceInitializerBase(detail::constructorRecord<TService>) {
        static_assert(!IsComponent || std::is_default_constructible_v<TService>,
                      "a component service needs a default constructor");
    }

    // The arguments are copied and kept until the instance is created. A component service takes
    // exactly one argument, the scene object (GameObject* or GameObject&) it is added to.
    template <class... A>
    ConstructorObjectServiceInitializer& WithArguments(A&&... arguments) {
        argumentTypes_ = {detail::ArgumentTypeOf(arguments)...};
        if constexpr (IsComponent) {
            sceneObject_ = {};
            if constexpr (sizeof...(A) == 1) {
                ((sceneObject_ = detail::SceneObjectOf(arguments)), ...);
            }
        } else {
            static_assert(std::is_constructible_v<TService, std::decay_t<A>&...>,
                          "the service has no public constructor taking these arguments");
            construct_ = [args = std::make_tuple(std::decay_t<A>(std::forward<A>(arguments))...)]() mutable -> void* {
                return std::apply([](auto&... a) -> void* { return new TService(a...); }, args);
            };
        }
        return *this;
    }
};

}  // namespace Lanmere::Tandrel
