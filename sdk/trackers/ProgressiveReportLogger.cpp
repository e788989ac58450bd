#include "sdk/trackers/ProgressiveReportLogger.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void ProgressiveReportLogger::Init() { Core::Internal::EntryPoints::Record<ProgressiveReportLogger>("Init"); }

}  // namespace Lanmere::Corvane::GameData
