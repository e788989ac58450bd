#include "sdk/trackers/SessionSummarizer.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void SessionSummarizer::Init() { Core::Internal::EntryPoints::Record<SessionSummarizer>("Init"); }

}  // namespace Lanmere::Corvane::GameData
