#include "sdk/monetization/PenaltyManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void PenaltyManager::Init() { Core::Internal::EntryPoints::Record<PenaltyManager>("Init"); }

}  // namespace Lanmere::Corvane::Tools
