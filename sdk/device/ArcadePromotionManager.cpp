#include "sdk/device/ArcadePromotionManager.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void ArcadePromotionManager::Init() { Core::Internal::EntryPoints::Record<ArcadePromotionManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
