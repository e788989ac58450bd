/*
 * Stores one bare pointer that Set overwrites and Current hands back.
 */
#include "game/telemetry/AnalyticsRecorder.h"

namespace Game {
namespace {

AnalyticsRecorder* theAnalyticsRecorder = nullptr;

}  // namespace

AnalyticsRecorder* AnalyticsRecorder::Current() { return theAnalyticsRecorder; }

// Does not delete the replaced recorder; its setter keeps ownership.
void AnalyticsRecorder::Set(AnalyticsRecorder* recorder) { theAnalyticsRecorder = recorder; }

}  // namespace Game
