/*
 * Records the Init call under the type UserClassification and does nothing else.
 */
#include "sdk/analytics/UserClassification.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void UserClassification::Init() { Core::Internal::EntryPoints::Record<UserClassification>("Init"); }

}  // namespace Lanmere::Corvane::GameData
