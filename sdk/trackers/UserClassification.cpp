#include "sdk/trackers/UserClassification.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void UserClassification::Init() { Core::Internal::EntryPoints::Record<UserClassification>("Init"); }

}  // namespace Lanmere::Corvane::GameData
