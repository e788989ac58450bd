#include "sdk/monetization/PenaltyManager.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void PenaltyManager::Init() { Core::Internal::EntryPoints::Record<PenaltyManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
