#pragma once

#include <string_view>

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a timer verb for a type that no context of the caller's chain registered.
class TimerResolutionException final : public TandrelException {
public:
    TimerResolutionException(const Platform::TypeInfo* timerType, const Platform::TypeInfo* resolverType,
                             std::string_view contextName);

    // Builds the exception and adds its data entries.
    static TimerResolutionException Create(const Platform::TypeInfo* timerType,
                                           const Platform::TypeInfo* resolverType,
                                           std::string_view contextName);
};

}  // namespace Lanmere::Tandrel
