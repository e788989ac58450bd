#pragma once

#include <string>

#include "framework/core/ServiceType.h"
#include "framework/injection/IServiceResolver.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

class Injector;

// A reference to a service that is looked up at its first use, from the context that injected it.
// Only injection makes a bound reference (Injector::Lazy); a default-made one resolves to nothing.
// Once resolved it keeps its value for good, null included, and never looks up again; a failed
// `Value()` (missing service) leaves it unresolved, so the next use tries again.
// Not owning: the service belongs to its context, which outlives the object holding the reference.
template <class T>
class Lazy {
public:
    Lazy() = default;

    // The service; throws ServiceResolutionException while it cannot be found.
    T* Value() { return GetValue(true); }
    T* GetValue(bool throwIfNotFound) {
        if (!isResolved_) {
            value_ = callerContext_ != nullptr
                         ? static_cast<T*>(callerContext_->ResolveService(Platform::TypeOf<T>(), resolverType_,
                                                                          id_, throwIfNotFound))
                         : nullptr;
            isResolved_ = true;
        }
        return value_;
    }
    bool IsResolved() const { return isResolved_; }

    operator T*() { return Value(); }
    T* operator->() { return Value(); }

private:
    friend class Injector;
    Lazy(IServiceResolver* callerContext, const Platform::TypeInfo* resolverType, ServiceType::IdType id)
        : callerContext_(callerContext), resolverType_(resolverType), id_(std::move(id)) {}

    IServiceResolver* callerContext_ = nullptr;
    const Platform::TypeInfo* resolverType_ = nullptr;
    ServiceType::IdType id_;
    T* value_ = nullptr;
    bool isResolved_ = false;
};

}  // namespace Lanmere::Tandrel
