/*
 * Passes the start-up call to EntryPoints under this type and keeps no state.
 */
#include "sdk/analytics/CountryTierTracker.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void CountryTierTracker::Init() { Core::Internal::EntryPoints::Record<CountryTierTracker>("Init"); }

}  // namespace Lanmere::Corvane::GameData
