/*
 * Records the start-up call under this class's type and starts nothing.
 */
#include "sdk/device/QuickActionManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void QuickActionManager::Init() { Core::Internal::EntryPoints::Record<QuickActionManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
