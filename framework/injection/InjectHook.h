#pragma once

#include <concepts>
#include <type_traits>

#include "framework/injection/Injector.h"

namespace Lanmere::Tandrel {

// A class built on the framework lists its injected members in `void Inject(Injector&)`.
template <class T>
concept HasInjectHook = requires(T& object, Injector& in) {
    { object.Inject(in) } -> std::same_as<void>;
};

namespace detail {

// Something named like the hook that is not the hook: a by-value or const parameter, another
// return type, or the wrong letter case. Such a class would silently get nothing injected.
template <class T>
concept HasInjectNamedMember = requires { &T::Inject; } || requires { &T::inject; };
template <class T>
concept AcceptsConstInjector = requires(T& object, const Injector& in) { object.Inject(in); };

template <class T>
inline constexpr bool InjectNearMiss =
    (HasInjectNamedMember<T> && !HasInjectHook<T>) || AcceptsConstInjector<T> ||
    requires { &T::inject; };

template <class T>
constexpr void CheckInjectHook() {
    static_assert(!InjectNearMiss<T>,
                  "this class declares an Inject member of the wrong shape; the injection hook must be "
                  "`void Inject(Lanmere::Tandrel::Injector& in)` (non-const reference parameter, named Inject)");
}

// The object's address as its owner sees it: the most derived object for polymorphic types, so
// that a base-class `this` finds the same service.
template <class T>
const void* IdentityOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(object);
    } else {
        return static_cast<const void*>(object);
    }
}

}  // namespace detail
}  // namespace Lanmere::Tandrel
