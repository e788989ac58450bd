#include "sdk/device/DateTimeAPI.h"

#include "platform/runtime/WallClock.h"
#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void DateTimeAPI::Init() { Core::Internal::EntryPoints::Record<DateTimeAPI>("Init"); }

Platform::DateTime DateTimeAPI::Now() { return Platform::WallClock::UtcNow(); }

// The conversion must precede Date: at 23:30 UTC on 1 May, a device two hours ahead gets 2 May.
Platform::DateTime DateTimeAPI::Today() { return Now().ToLocalTime().Date(); }

}  // namespace Lanmere::Corvane::Tools
