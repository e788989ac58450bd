#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/context/ConstructorObjectServiceInitializer.h"
#include "framework/context/InstancedObjectServiceInitializer.h"
#include "framework/context/PrefabObjectServiceInitializer.h"
#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel {

// The part of an incomplete registration that does not depend on the service type (compiled once).
class IncompleteServiceInitializerBase : public ServiceInitializer {
public:
    IncompleteServiceInitializerBase();
    ~IncompleteServiceInitializerBase() override;

    // IncompleteServiceDefinitionException.
    ServiceInstance CreateInstance() override;

protected:
    // ServiceCreationFailureException for a null getter given to a completion verb.
    [[noreturn]] void ThrowNullGetter() const;
    // The completion verbs' common steps: the new record (of the service type) with its getter or
    // template, put in this record's place. This record is destroyed.
    ServiceInitializer& CompleteWithInstance(std::unique_ptr<InstancedObjectServiceInitializerBase> next,
                                             std::shared_ptr<void> holder, void* object,
                                             const ServiceTypeRecord& record);
    ServiceInitializer& CompleteWithGetter(std::unique_ptr<InstancedObjectServiceInitializerBase> next,
                                           std::function<ServiceInstance()> getter, std::string_view getterName);
    ServiceInitializer& CompleteWithTemplate(std::unique_ptr<PrefabObjectServiceInitializerBase> next,
                                             PrefabObjectServiceInitializerBase::Template prefab);
    ServiceInitializer& CompleteWithTemplateGetter(
        std::unique_ptr<PrefabObjectServiceInitializerBase> next,
        std::function<PrefabObjectServiceInitializerBase::Template()> getter, std::string_view getterName);
};

// What Context::Register<TService>() returns: a registration still waiting for its completion verb
// (FromNew, FromInstance). Left incomplete, it fails when its instance is first needed. The
// completion verb replaces this record in the store and returns the new one: go on with that.
template <class TService>
class IncompleteServiceInitializer final
    : public IncompleteServiceInitializerBase,
      public TypedServiceInitializer<IncompleteServiceInitializer<TService>, TService> {
public:
    // Built by its constructor (WithArguments gives the arguments).
    ConstructorObjectServiceInitializer<TService>& FromNew();

    // The given object is the instance. By pointer the caller keeps ownership (null is accepted);
    // by unique_ptr or shared_ptr the context takes (a share of) it.
    InstancedObjectServiceInitializer<TService>& FromInstance(TService* instance);
    InstancedObjectServiceInitializer<TService>& FromInstance(std::shared_ptr<TService> instance);
    // A plain value (a number, an enumeration, a text), stored as a copy.
    template <class V>
        requires(std::is_same_v<std::decay_t<V>, TService> &&
                 (std::is_arithmetic_v<TService> || std::is_enum_v<TService> ||
                  std::is_same_v<TService, std::string>))
    InstancedObjectServiceInitializer<TService>& FromInstance(V&& value);
    // The getter is called when the instance is needed. It may return a TService*, a
    // std::unique_ptr or std::shared_ptr of TService, or (for plain values) a TService. A null
    // getter fails at once.
    template <class F>
        requires std::is_invocable_v<F&>
    InstancedObjectServiceInitializer<TService>& FromInstance(F getter, std::string_view getterName = "<lambda>");

    // The instance comes from a copy of a template: a template object (the copy's first TService
    // component, or the copy itself when TService is the object type) or a template component (the
    // first TService component on the copy's object). A null template is accepted here and fails
    // when the instance is needed.
    PrefabObjectServiceInitializer<TService>& FromPrefab(const Platform::Engine::GameObject* prefab);
    template <class TComponent>
        requires std::is_base_of_v<Platform::Engine::Component, TComponent>
    PrefabObjectServiceInitializer<TService>& FromPrefab(const TComponent* prefab);
    // The getter (returning a template object or component) is called when the instance is needed;
    // a null getter fails at once.
    template <class F>
        requires std::is_invocable_v<F&>
    PrefabObjectServiceInitializer<TService>& FromPrefab(F prefabGetter, std::string_view getterName = "<lambda>");
};

// --- completion verbs ---

template <class TService>
ConstructorObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromNew() {
    return static_cast<ConstructorObjectServiceInitializer<TService>&>(
        ReplaceWith(&detail::NewRecord<ConstructorObjectServiceInitializer<TService>>));
}

template <class TService>
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(
    TService* instance) {
    return static_cast<InstancedObjectServiceInitializer<TService>&>(CompleteWithInstance(
        std::unique_ptr<InstancedObjectServiceInitializerBase>(new InstancedObjectServiceInitializer<TService>()),
        nullptr, const_cast<std::remove_const_t<TService>*>(instance), detail::serviceTypeRecord<TService>));
}

template <class TService>
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(
    std::shared_ptr<TService> instance) {
    auto* object = const_cast<std::remove_const_t<TService>*>(instance.get());
    return static_cast<InstancedObjectServiceInitializer<TService>&>(CompleteWithInstance(
        std::unique_ptr<InstancedObjectServiceInitializerBase>(new InstancedObjectServiceInitializer<TService>()),
        std::move(instance), object, detail::serviceTypeRecord<TService>));
}

template <class TService>
template <class V>
    requires(std::is_same_v<std::decay_t<V>, TService> &&
             (std::is_arithmetic_v<TService> || std::is_enum_v<TService> || std::is_same_v<TService, std::string>))
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(V&& value) {
    return FromInstance(std::make_shared<TService>(std::forward<V>(value)));
}

template <class TService>
template <class F>
    requires std::is_invocable_v<F&>
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(
    F getter, std::string_view getterName) {
    // A function pointer or a std::function may be null; a lambda never is.
    if constexpr (std::is_pointer_v<F> || requires(const F& f) { f.operator bool(); }) {
        if (!static_cast<bool>(getter)) ThrowNullGetter();
    }
    return static_cast<InstancedObjectServiceInitializer<TService>&>(CompleteWithGetter(
        std::unique_ptr<InstancedObjectServiceInitializerBase>(new InstancedObjectServiceInitializer<TService>()),
        [getter = std::move(getter)]() mutable {
            using R = std::decay_t<std::invoke_result_t<F&>>;
            if constexpr (std::is_convertible_v<R, TService*>) {
                return MakeServiceInstance<TService>(nullptr, static_cast<TService*>(getter()));
            } else if constexpr (std::is_convertible_v<R, std::shared_ptr<TService>>) {
                std::shared_ptr<TService> object = getter();
                TService* raw = object.get();
                return MakeServiceInstance<TService>(std::move(object), raw);
            } else {
                static_assert(
                    std::is_convertible_v<R, TService>,
                    "the getter must return a pointer, a unique_ptr or shared_ptr, or a value of the service");
                auto object = std::make_shared<TService>(getter());
                TService* raw = object.get();
                return MakeServiceInstance<TService>(std::move(object), raw);
            }
        },
        getterName));
}

template <class TService>
PrefabObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromPrefab(
    const Platform::Engine::GameObject* prefab) {
    return static_cast<PrefabObjectServiceInitializer<TService>&>(CompleteWithTemplate(
        std::unique_ptr<PrefabObjectServiceInitializerBase>(new PrefabObjectServiceInitializer<TService>()),
        {prefab, nullptr}));
}

template <class TService>
template <class TComponent>
    requires std::is_base_of_v<Platform::Engine::Component, TComponent>
PrefabObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromPrefab(const TComponent* prefab) {
    const Platform::Engine::Component* component = prefab;
    return static_cast<PrefabObjectServiceInitializer<TService>&>(CompleteWithTemplate(
        std::unique_ptr<PrefabObjectServiceInitializerBase>(new PrefabObjectServiceInitializer<TService>()),
        {nullptr, component}));
}

template <class TService>
template <class F>
    requires std::is_invocable_v<F&>
PrefabObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromPrefab(
    F prefabGetter, std::string_view getterName) {
    if constexpr (std::is_pointer_v<F> || requires(const F& f) { f.operator bool(); }) {
        if (!static_cast<bool>(prefabGetter)) ThrowNullGetter();
    }
    using Template = PrefabObjectServiceInitializerBase::Template;
    return static_cast<PrefabObjectServiceInitializer<TService>&>(CompleteWithTemplateGetter(
        std::unique_ptr<PrefabObjectServiceInitializerBase>(new PrefabObjectServiceInitializer<TService>()),
        [getter = std::move(prefabGetter)]() mutable {
            using R = std::remove_cvref_t<std::remove_pointer_t<std::decay_t<std::invoke_result_t<F&>>>>;
            auto* result = getter();
            if constexpr (std::is_same_v<R, Platform::Engine::GameObject>) {
                return Template{result, nullptr};
            } else {
                static_assert(std::is_base_of_v<Platform::Engine::Component, R>,
                              "the template getter returns a pointer to a template object or component");
                return Template{nullptr, static_cast<const Platform::Engine::Component*>(result)};
            }
        },
        getterName));
}

}  // namespace Lanmere::Tandrel
