/*
 * Init records its call under this class's type and does nothing more.
 */
#include "sdk/analytics/NativeDataManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void NativeDataManager::Init() { Core::Internal::EntryPoints::Record<NativeDataManager>("Init"); }

}  // namespace Lanmere::Corvane::GameData
