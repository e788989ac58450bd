/*
 * Records the Init call with EntryPoints, keyed by type, and sends no signals.
 */
#include "sdk/analytics/FastConversionTracker.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void FastConversionTracker::Init() { Core::Internal::EntryPoints::Record<FastConversionTracker>("Init"); }

}  // namespace Lanmere::Corvane::GameData
