/*
 * Every overload builds its key from TFactory and the id and returns the initializer, so the
 * caller can go on configuring it. The overloads differ in what the factory will copy: nothing, a
 * child context, a scene object or a TItem, named by a pointer or by a callable. No factory is
 * constructed here; that waits for the initializer's CreateInstance.
 */
#pragma once

// The factory registration verbs of Context (declared in Context.h). Each runs the store's
// registration checks, then adds the factory's record under (TFactory, id).

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/factories/ContextFactoryInitializer.h"
#include "framework/factories/NoArgFactoryInitializer.h"
#include "framework/factories/ObjectFactoryInitializer.h"
#include "framework/pools/PoolRegistration.h"
#include "framework/pools/TemplateSource.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel {

template <class TItem, class TFactory>
NoArgFactoryInitializer<TFactory>& Context::RegisterFactory(ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TFactory>(std::move(id));
    // Runs before the initializer is made, so if the check throws, no record has been added.
    Store().CheckRegistration<TFactory>(type);
    return Store().AddInitializer(type, std::make_unique<NoArgFactoryInitializer<TFactory>>());
}

template <class TItem, class TModel, class TFactory>
NoArgFactoryInitializer<TFactory>& Context::RegisterFactory(ServiceType::IdType id) {
    // TModel is not part of the key or of the initializer: the same TFactory and id give the same
    // key with or without a model.
    return RegisterFactory<TItem, TFactory>(std::move(id));
}

template <class TFactory>
ContextFactoryInitializer<TFactory>& Context::RegisterFactory(const Context* prefab, ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TFactory>(std::move(id));
    Store().CheckRegistration<TFactory>(type);
    return Store().AddInitializer(
        type, std::make_unique<ContextFactoryInitializer<TFactory>>(Pool::TemplateSource<Context>::Returning(prefab)));
}

template <class TFactory>
ObjectFactoryInitializer<Platform::Engine::GameObject, TFactory>& Context::RegisterFactory(
    const Platform::Engine::GameObject* prefab, ServiceType::IdType id) {
    // Naming GameObject as the item selects the two-type overload below, and so an
    // ObjectFactoryInitializer, which has no Expose.
    return RegisterFactory<Platform::Engine::GameObject, TFactory>(prefab, std::move(id));
}

template <class TFactory, class F>
    requires std::is_invocable_v<F&>
auto& Context::RegisterFactory(F prefabGetter, ServiceType::IdType id) {
    using Result = std::invoke_result_t<F&>;
    // The getter's return type picks the initializer, which is why this overload returns auto&. A
    // lambda returning Context* or a class derived from it gives a ContextFactoryInitializer with
    // Expose; one returning GameObject* takes the other branch.
    if constexpr (std::is_convertible_v<Result, const Context*>) {
        const ServiceType type = ServiceType::Of<TFactory>(std::move(id));
        Store().CheckRegistration<TFactory>(type);
        return Store().AddInitializer(type, std::make_unique<ContextFactoryInitializer<TFactory>>(
                                                detail::PrefabGetterOf<Context>(std::move(prefabGetter))));
    } else {
        // Whatever else the getter returns is passed on as a scene object getter, so a getter of
        // some other component belongs to the form that names TItem.
        return RegisterFactory<Platform::Engine::GameObject, TFactory, F>(std::move(prefabGetter), std::move(id));
    }
}

template <class TItem, class TFactory>
ObjectFactoryInitializer<TItem, TFactory>& Context::RegisterFactory(const TItem* prefab, ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TFactory>(std::move(id));
    Store().CheckRegistration<TFactory>(type);
    // The pointer is wrapped as a getter, so this form and the callable one below share one
    // initializer type.
    return Store().AddInitializer(
        type, std::make_unique<ObjectFactoryInitializer<TItem, TFactory>>(Pool::TemplateSource<TItem>::Returning(prefab)));
}

template <class TItem, class TFactory, class F>
    requires std::is_invocable_v<F&>
ObjectFactoryInitializer<TItem, TFactory>& Context::RegisterFactory(F prefabGetter, ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TFactory>(std::move(id));
    Store().CheckRegistration<TFactory>(type);
    return Store().AddInitializer(type, std::make_unique<ObjectFactoryInitializer<TItem, TFactory>>(
                                            detail::PrefabGetterOf<TItem>(std::move(prefabGetter))));
}

}  // namespace Lanmere::Tandrel
