#include "sdk/analytics/EventRate.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData::Internal {

void EventRate::Init() { Core::Internal::EntryPoints::Record<EventRate>("Init"); }

}  // namespace Lanmere::Corvane::GameData::Internal
