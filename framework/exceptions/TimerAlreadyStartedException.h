#pragma once

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for starting a timer type that is already running.
class TimerAlreadyStartedException final : public TandrelException {
public:
    explicit TimerAlreadyStartedException(const Platform::TypeInfo* type);

    // Builds the exception and adds its data entries.
    static TimerAlreadyStartedException Create(const Platform::TypeInfo* type);
};

}  // namespace Lanmere::Tandrel
