/*
 * Records the start-up call under this class's type; nothing else happens.
 */
#include "sdk/device/Updater.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void Updater::Init() { Core::Internal::EntryPoints::Record<Updater>("Init"); }

}  // namespace Lanmere::Corvane::Tools
