#pragma once

#include "platform/runtime/TimeSpan.h"

namespace Lanmere::Tandrel {

// The timer interface: the time left until the timer's end.
class ITimer {
public:
    virtual ~ITimer() = default;
    // End time − now; negative once the end has passed.
    virtual Platform::TimeSpan TimeLeftExact() const = 0;
};

}  // namespace Lanmere::Tandrel
