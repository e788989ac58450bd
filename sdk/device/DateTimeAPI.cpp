#include "sdk/device/DateTimeAPI.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void DateTimeAPI::Init() { Core::Internal::EntryPoints::Record<DateTimeAPI>("Init"); }

}  // namespace Lanmere::Corvane::Tools
