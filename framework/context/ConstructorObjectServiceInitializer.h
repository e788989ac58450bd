#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/exceptions/ServiceCreationFailureException.h"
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

// Builds the service with its constructor, from the arguments given by WithArguments (none by
// default). A failing constructor is reported as ServiceCreationFailureException with the
// argument types and the failure inside.
template <class TService>
class ConstructorObjectServiceInitializer final
    : public TypedServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService> {
public:
    static constexpr bool IsComponent = std::is_base_of_v<Platform::Engine::Component, TService>;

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
            construct_ = [args = std::make_tuple(std::decay_t<A>(std::forward<A>(arguments))...)]() mutable {
                return std::apply([](auto&... a) { return std::make_unique<TService>(a...); }, args);
            };
        }
        return *this;
    }

    ServiceInstance CreateInstance() override {
        if constexpr (IsComponent) {
            Platform::Engine::GameObject* object = sceneObject_.Get();
            if (object == nullptr) {
                throw ServiceCreationFailureException::Create(this->mainInitializerType, argumentTypes_);
            }
            static_assert(std::is_default_constructible_v<TService>, "a component service needs a default constructor");
            // The scene object owns the component.
            return MakeServiceInstance<TService>(nullptr, &object->template AddComponent<TService>());
        }
        try {
            std::unique_ptr<TService> object;
            if (construct_) {
                object = construct_();
            } else if constexpr (std::is_default_constructible_v<TService>) {
                object = std::make_unique<TService>();
            } else {
                throw std::invalid_argument("No parameterless constructor defined for this type.");
            }
            TService* raw = object.get();
            return MakeServiceInstance<TService>(std::shared_ptr<void>(std::move(object)), raw);
        } catch (const std::exception&) {
            throw ServiceCreationFailureException::Create(this->mainInitializerType, argumentTypes_,
                                                          std::current_exception());
        }
    }

private:
    template <class>
    friend class IncompleteServiceInitializer;

    std::function<std::unique_ptr<TService>()> construct_;
    std::vector<const Platform::TypeInfo*> argumentTypes_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> sceneObject_;  // component services
};

}  // namespace Lanmere::Tandrel
