#pragma once

#include <memory>
#include <type_traits>

#include "framework/context/Hooks.h"
#include "framework/injection/InjectHook.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

class Context;

// Injects and initialises a created object of type T through the context (defined in Context.h).
template <class T>
void FulfillThunk(Context& context, void* object);

// A created service as the store keeps it. `holder` owns the object, except for an instance that
// was handed in from outside by pointer (then the holder is empty and the giver keeps it alive for
// as long as the context lives).
struct ServiceInstance {
    std::shared_ptr<void> holder;
    void* object = nullptr;                     // a pointer to the registered service type
    const void* identity = nullptr;             // the most derived object's address
    const Platform::TypeInfo* type = nullptr;   // the registered service type
    IRefreshable* refreshable = nullptr;
    IDismissible* dismissible = nullptr;
    void (*fulfill)(Context&, void*) = nullptr;  // injection and Initialize() of the object
};

template <class T>
ServiceInstance MakeServiceInstance(std::shared_ptr<void> holder, T* object) {
    ServiceInstance instance;
    instance.holder = std::move(holder);
    instance.object = const_cast<std::remove_const_t<T>*>(object);
    instance.identity = object != nullptr ? detail::IdentityOf(object) : nullptr;
    instance.type = &Platform::TypeOf<T>();
    if constexpr (std::is_convertible_v<T*, IRefreshable*>) {
        instance.refreshable = object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        instance.refreshable = dynamic_cast<IRefreshable*>(object);
    }
    if constexpr (std::is_convertible_v<T*, IDismissible*>) {
        instance.dismissible = object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        instance.dismissible = dynamic_cast<IDismissible*>(object);
    }
    instance.fulfill = &FulfillThunk<T>;
    return instance;
}

}  // namespace Lanmere::Tandrel
