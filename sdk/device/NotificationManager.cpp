#include "sdk/device/NotificationManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void NotificationManager::Init() { Core::Internal::EntryPoints::Record<NotificationManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
