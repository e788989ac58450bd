/*
 * Measures how long the application was away and restarts through the loader when that was too
 * long. One pause listener drives both halves: going away writes a stamp to memory and
 * preferences, coming back compares the clock with the stamp in memory. Preferences are read only
 * in the load step at initialization. Injection must come first, since the listener is registered
 * on an injected service.
 */
#include "game/core/background/BaseReturningFromBackgroundHelper.h"

#include <string>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonException.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;

using Platform::Engine::Prefs;

// The stored record, or none when the text is empty, not JSON or not an object.
std::optional<BackgroundTimeData> Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const auto tree = CorvaneJson::Deserialize(text);
        // Valid JSON that is not an object, such as a bare number, counts as no record and is not
        // converted.
        if (tree.AsMap() == nullptr) return std::nullopt;
        return CorvaneJson::ConvertTo<BackgroundTimeData>(tree);
    } catch (const std::exception&) {
        // Parse and conversion failures both end here, so a damaged preference cannot stop
        // initialization.
        return std::nullopt;
    }
}

}  // namespace

void BaseReturningFromBackgroundHelper::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService);
    in(_sessionRefreshService);
}

void BaseReturningFromBackgroundHelper::Initialize() {
    // Loading first means a record is already in place when the first pause or resume callback
    // arrives.
    Load();
    _monoActionService->AddApplicationPauseListener(
        TANDREL_LISTENER(this, &BaseReturningFromBackgroundHelper::OnReturningFromBackground));
}

void BaseReturningFromBackgroundHelper::Dismiss() {
    // Names the same object and method as the registration in Initialize, so the two must be
    // changed together.
    _monoActionService->RemoveApplicationPauseListener(
        TANDREL_LISTENER(this, &BaseReturningFromBackgroundHelper::OnReturningFromBackground));
}

void BaseReturningFromBackgroundHelper::OnReturningFromBackground(bool isPaused) {
    if (isPaused) {
        backgroundTimeData = BackgroundTimeData{DateExtension::Now()};
        Save();
        return;
    }
    if (!backgroundTimeData) return;
    // The stamp is not cleared on return, so a second resume without a pause between measures from
    // the same moment. Away from 12:00 to 12:45 gives 45 and restarts; a clock set back gives a
    // negative value and the game just resumes.
    const double minutesAway = (DateExtension::Now() - backgroundTimeData->LastBackgroundTime).TotalMinutes();
    if (minutesAway >= LONG_ABSENCE_MINUTES) SendToLoader();
}

void BaseReturningFromBackgroundHelper::SendToLoader() {
    // Mode and services are reset before the scene load is requested.
    LevelInfo::SetGameMode(GameMode::Game);
    _sessionRefreshService->RefreshAll();
    SceneController::LoadLoader();
}

void BaseReturningFromBackgroundHelper::Load() {
    backgroundTimeData = Parse(Prefs().GetString(BACKGROUND_TIME_DATA_KEY, ""));
    if (!backgroundTimeData) backgroundTimeData = BackgroundTimeData{DateExtension::Now()};
}

void BaseReturningFromBackgroundHelper::Save() {
    // Dereferences the optional unchecked, so a record must be set before the call, as the pause
    // branch does.
    Prefs().SetString(BACKGROUND_TIME_DATA_KEY, CorvaneJson::Serialize(*backgroundTimeData));
}

}  // namespace Game
