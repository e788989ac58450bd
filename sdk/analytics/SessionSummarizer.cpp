/*
 * Records the Init call under the type SessionSummarizer and does nothing else.
 */
#include "sdk/analytics/SessionSummarizer.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::GameData {

void SessionSummarizer::Init() { Core::Internal::EntryPoints::Record<SessionSummarizer>("Init"); }

}  // namespace Lanmere::Corvane::GameData
