#include "sdk/analytics/FacebookSDK.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void FacebookSDK::Init() { Core::Internal::EntryPoints::Record<FacebookSDK>("Init"); }

}  // namespace Lanmere::Corvane::GameData
