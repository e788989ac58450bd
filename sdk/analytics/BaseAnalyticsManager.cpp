#include "sdk/analytics/BaseAnalyticsManager.h"

namespace Lanmere::Corvane::GameData::Internal {

void BaseAnalyticsManager::Init() { InitInternal(); }

}  // namespace Lanmere::Corvane::GameData::Internal
