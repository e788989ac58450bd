#include "sdk/analytics/FacebookSDK.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void FacebookSDK::Init() { Core::Internal::EntryPoints::Record<FacebookSDK>("Init"); }

}  // namespace Lanmere::Corvane::GameData
