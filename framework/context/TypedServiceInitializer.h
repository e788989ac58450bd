#pragma once

#include <type_traits>
#include <utility>

#include "framework/context/RegisterTarget.h"
#include "framework/context/ServiceInitializer.h"
#include "framework/core/ServiceType.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

// The modifiers every service, pool and factory record has; each returns the record itself. A
// record class derives from ServiceInitializer (or a class of it) and from this; the modifiers
// only name the types and leave the work to ServiceInitializer, so that little is compiled per
// registered type.
template <class TInitializer, class TService>
class TypedServiceInitializer {
public:
    using Service = TService;

    // Makes the instance resolvable under (TRegister, id). TRegister must be TService or a base.
    template <class TRegister>
    TInitializer& To(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        void* (*cast)(void*) = nullptr;
        if constexpr (std::is_convertible_v<TService*, TRegister*>) cast = &detail::CastTo<TService, TRegister>;
        Self().AddRegisterTarget(ServiceType(&Platform::TypeOf<TRegister>(), std::move(id)), cast,
                                 &Platform::TypeOf<TService>);
        return Self();
    }

    // Makes the instance resolvable under (TService, id).
    TInitializer& ToSelf(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        Self().AddSelfTarget(ServiceType(&Platform::TypeOf<TService>(), std::move(id)));
        return Self();
    }

    // The instance is created when the context initialises.
    TInitializer& NonLazy() {
        Self().isLazy = false;
        return Self();
    }

protected:
    TInitializer& Self() { return static_cast<TInitializer&>(*this); }
};

}  // namespace Lanmere::Tandrel
