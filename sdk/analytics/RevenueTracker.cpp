/*
 * Records the Init call under the type RevenueTracker and does nothing else.
 */
#include "sdk/analytics/RevenueTracker.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void RevenueTracker::Init() { Core::Internal::EntryPoints::Record<RevenueTracker>("Init"); }

}  // namespace Lanmere::Corvane::GameData
