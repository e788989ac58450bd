/*
 * Init leaves a call record in EntryPoints and has no other effect.
 */
#include "sdk/device/ArcadePromotionManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void ArcadePromotionManager::Init() { Core::Internal::EntryPoints::Record<ArcadePromotionManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
