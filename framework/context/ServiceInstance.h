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

// What the store needs to know of a service type beyond a pointer to its object: one constant
// record per type, made of three small functions, so that everything else about an instance is
// compiled once (ServiceInstance.cpp) instead of once per registered type.
struct ServiceTypeRecord {
    const Platform::TypeInfo& (*type)() = nullptr;
    void (*fulfill)(Context&, void*) = nullptr;
    // Fills the identity, refreshable and dismissible of the instance from its (non-null) object.
    void (*describe)(void* object, ServiceInstance& instance) = nullptr;
};

namespace detail {

template <class T>
void DescribeThunk(void* object, ServiceInstance& instance) {
    T* typed = static_cast<T*>(object);
    instance.identity = IdentityOf(typed);
    if constexpr (std::is_convertible_v<T*, IRefreshable*>) {
        instance.refreshable = typed;
    } else if constexpr (std::is_polymorphic_v<T>) {
        instance.refreshable = dynamic_cast<IRefreshable*>(typed);
    }
    if constexpr (std::is_convertible_v<T*, IDismissible*>) {
        instance.dismissible = typed;
    } else if constexpr (std::is_polymorphic_v<T>) {
        instance.dismissible = dynamic_cast<IDismissible*>(typed);
    }
}

template <class T>
inline constexpr ServiceTypeRecord serviceTypeRecord{&Platform::TypeOf<T>, &FulfillThunk<T>, &DescribeThunk<T>};

}  // namespace detail

// The instance of `object` (a pointer to the record's type, may be null) owned by `holder`.
ServiceInstance MakeServiceInstance(std::shared_ptr<void> holder, void* object, const ServiceTypeRecord& record);

template <class T>
ServiceInstance MakeServiceInstance(std::shared_ptr<void> holder, T* object) {
    return MakeServiceInstance(std::move(holder), const_cast<std::remove_const_t<T>*>(object),
                               detail::serviceTypeRecord<T>);
}

// A holder that destroys `object` with `destroy`. Every service type shares its control block type;
// when the control block cannot be allocated, the object is destroyed and the failure passed on.
std::shared_ptr<void> OwnServiceObject(void* object, void (*destroy)(void*));

}  // namespace Lanmere::Tandrel
