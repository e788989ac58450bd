/*
 * Measures one load at a time through a single shared start value, which Start overwrites and Stop
 * reads without clearing.
 */
#include "sdk/analytics/LoadTimer.h"

#include "platform/engine/Application.h"
#include "sdk/analytics/Analytics.h"

namespace Lanmere::Corvane::Tools::Misc {
namespace {

constinit float startTime = 0;

float Now() { return static_cast<float>(Platform::Engine::Application::Current().RealtimeSinceStartup()); }

}  // namespace

void LoadTimer::Start() { startTime = Now(); }

// Without an earlier Start, the start value is 0 and the time since start-up is logged.
void LoadTimer::Stop() {
    GameData::Analytics::LogEvent("load_time",
                                  {GameData::EventParam(std::string(GameData::Analytics::LEVEL_DURATION_PARAM_KEY), Now() - startTime)});
}

}  // namespace Lanmere::Corvane::Tools::Misc
