/*
 * Passes the start-up call to EntryPoints under this type, with no other effect.
 */
#include "sdk/analytics/FPSTracker.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void FPSTracker::Init() { Core::Internal::EntryPoints::Record<FPSTracker>("Init"); }

}  // namespace Lanmere::Corvane::GameData
