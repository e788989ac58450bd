/*
 * Registering a pool here only files a recipe. An initializer holding the pool's settings moves
 * into the store, and the pool itself is constructed and built later, when that initializer's
 * CreateInstance runs. The reference handed back is to the stored initializer, so a count, shrink
 * period or parent chained onto the call takes effect only if set before that moment. Object pools
 * reduce a template pointer and a callable to the same kind of getter, so both follow one path
 * from then on.
 */
#pragma once

// The pool registration verbs of Context (declared in Context.h). Each runs the store's
// registration checks, then adds the pool's record under (TPool, id).

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/pools/ArgumentClassPoolInitializer.h"
#include "framework/pools/ClassPoolInitializer.h"
#include "framework/pools/ObjectPoolInitializer.h"
#include "framework/pools/TemplateSource.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel {

namespace detail {

// The registering context's own object, where object pools keep their waiting copies by default.
inline Platform::Engine::GameObject* OwnObjectOf(Context& context) {
    // With null, waiting copies have no parent and sit at the top of the scene, unless WithParent
    // names one.
    return context.IsAttached() ? &context.GetGameObject() : nullptr;
}

// A template getter as the pools keep it: the callable's result, as a pointer to the template.
template <class TItem, class F>
Listener<const TItem*()> PrefabGetterOf(F getter) {
    using Result = std::invoke_result_t<F&>;
    static_assert(std::is_convertible_v<Result, const TItem*>, "the template getter returns a pointer to the template");
    // The lambda is mutable so that a callable whose call operator changes its own state still
    // works. It runs when the pool first needs the template, so whatever it captured by reference
    // must still exist then.
    return Listener<const TItem*()>::FromCallable(
        [getter = std::move(getter)]() mutable -> const TItem* { return getter(); }, "PrefabGetter");
}

}  // namespace detail

template <class TItem, class TPool>
ClassPoolInitializer<TItem, TPool>& Context::RegisterPool(ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TPool>(std::move(id));
    Store().CheckRegistration<TPool>(type);
    return Store().AddInitializer(type, std::make_unique<ClassPoolInitializer<TItem, TPool>>());
}

template <class TItem, class TModel, class TPool>
ArgumentClassPoolInitializer<TItem, TModel, TPool>& Context::RegisterPool(TModel defaultModel, ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TPool>(std::move(id));
    Store().CheckRegistration<TPool>(type);
    // This model serves prespawned objects only; with a minimum count of 3, three objects are made
    // from it, while later spawns use the caller's model.
    return Store().AddInitializer(
        type, std::make_unique<ArgumentClassPoolInitializer<TItem, TModel, TPool>>(std::move(defaultModel)));
}

template <class TPool>
ObjectPoolInitializer<Platform::Engine::GameObject, TPool>& Context::RegisterPool(
    const Platform::Engine::GameObject* prefab, ServiceType::IdType id) {
    return RegisterPool<Platform::Engine::GameObject, TPool>(prefab, std::move(id));
}

template <class TPool, class F>
    requires std::is_invocable_v<F&>
ObjectPoolInitializer<Platform::Engine::GameObject, TPool>& Context::RegisterPool(F prefabGetter,
                                                                                 ServiceType::IdType id) {
    return RegisterPool<Platform::Engine::GameObject, TPool, F>(std::move(prefabGetter), std::move(id));
}

template <class TItem, class TPool>
ObjectPoolInitializer<TItem, TPool>& Context::RegisterPool(const TItem* prefab, ServiceType::IdType id) {
    const ServiceType type = ServiceType::Of<TPool>(std::move(id));
    Store().CheckRegistration<TPool>(type);
    // A null prefab is accepted here and fails at the first copy: while the pool is built if the
    // minimum count is 1 or more, otherwise at the first Spawn.
    return Store().AddInitializer(type, std::make_unique<ObjectPoolInitializer<TItem, TPool>>(
                                            Pool::TemplateSource<TItem>::Returning(prefab), detail::OwnObjectOf(*this)));
}

template <class TItem, class TPool, class F>
    requires std::is_invocable_v<F&>
ObjectPoolInitializer<TItem, TPool>& Context::RegisterPool(F prefabGetter, ServiceType::IdType id) {
    // Nothing calls the getter during registration, so the template may be created afterwards.
    const ServiceType type = ServiceType::Of<TPool>(std::move(id));
    Store().CheckRegistration<TPool>(type);
    return Store().AddInitializer(type, std::make_unique<ObjectPoolInitializer<TItem, TPool>>(
                                            detail::PrefabGetterOf<TItem>(std::move(prefabGetter)),
                                            detail::OwnObjectOf(*this)));
}

}  // namespace Lanmere::Tandrel
