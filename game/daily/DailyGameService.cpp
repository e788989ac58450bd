#include "game/daily/DailyGameService.h"

#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

// Today's date as a day count, the form the stage record keeps.
std::int32_t TodayNumber() {
    return static_cast<std::int32_t>(DateExtension::Today().Ticks() / Platform::TimeSpan::TicksPerDay);
}

Platform::Engine::PreferenceStore* Preferences() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? &app->Preferences() : nullptr;
}

}  // namespace

void DailyGameService::DataControl() {
    ++dataControlCalls;
    auto* preferences = Preferences();
    if (preferences == nullptr || !preferences->HasKey(STAGE_RECORD_DAY_KEY)) return;
    if (preferences->GetInt(STAGE_RECORD_DAY_KEY) == TodayNumber()) {
        CurrentStage = preferences->GetInt(STAGE_RECORD_STAGE_KEY, 1);
    } else {
        CurrentStage = 1;
    }
}

void DailyGameService::CompleteStage() {
    ++completedStages;
    ++CurrentStage;
    auto* preferences = Preferences();
    if (preferences == nullptr) return;
    preferences->SetInt(STAGE_RECORD_DAY_KEY, TodayNumber());
    preferences->SetInt(STAGE_RECORD_STAGE_KEY, CurrentStage);
}

}  // namespace Game
