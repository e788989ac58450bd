#include "sdk/analytics/CountryTierTracker.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void CountryTierTracker::Init() { Core::Internal::EntryPoints::Record<CountryTierTracker>("Init"); }

}  // namespace Lanmere::Corvane::GameData
