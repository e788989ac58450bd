#pragma once

#include <type_traits>
#include <utility>

#include "framework/context/RegisterTarget.h"
#include "framework/context/ServiceInitializer.h"
#include "framework/core/ServiceType.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceNotAssignableException.h"

namespace Lanmere::Tandrel {

// The modifiers every service, pool and factory record has; each returns the record itself.
template <class TInitializer, class TService>
class TypedServiceInitializer : public ServiceInitializer {
public:
    using Service = TService;

    // Makes the instance resolvable under (TRegister, id). TRegister must be TService or a base.
    template <class TRegister>
    TInitializer& To(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        const ServiceType target = ServiceType::Of<TRegister>(id);
        if (HasTarget(target)) throw ServiceAlreadyRegisteredException::Create(target);
        if (target == mainInitializerType) return ToSelf(std::move(id));
        if constexpr (std::is_convertible_v<TService*, TRegister*>) {
            AddTarget(target, &detail::CastTo<TService, TRegister>);
            return Self();
        } else {
            throw ServiceNotAssignableException::Create(target, mainInitializerType);
        }
    }

    // Makes the instance resolvable under (TService, id).
    TInitializer& ToSelf(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        const ServiceType target = ServiceType::Of<TService>(std::move(id));
        if (HasTarget(target)) throw ServiceAlreadyRegisteredException::Create(target);
        AddTarget(target, &detail::CastTo<TService, TService>);
        return Self();
    }

    // The instance is created when the context initialises.
    TInitializer& NonLazy() {
        isLazy = false;
        return Self();
    }

protected:
    TInitializer& Self() { return static_cast<TInitializer&>(*this); }
};

}  // namespace Lanmere::Tandrel
