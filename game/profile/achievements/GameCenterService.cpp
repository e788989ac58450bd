/*
 * Ties the shared record keeping to the game centre bridge and to the application's pause events.
 * Initialize takes the bridge, loads the record, counts today and starts listening for pauses;
 * Dismiss undoes the listening and drops the bridge. The bridge pointer doubles as the running
 * state: while it is null, signing in, reporting and showing achievements do not reach the bridge.
 */
#include "game/profile/achievements/GameCenterService.h"

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/profile/achievements/GameCenterManager.h"
#include "game/shell/MonoActionService.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/NumberText.h"

namespace Game {

void GameCenterService::Inject(Lanmere::Tandrel::Injector& in) { in(_monoActionService, false); }

void GameCenterService::Initialize() {
    _gameCenterManager = &GameCenterManager::Instance();
    // The order matters: reports refuse ids that are not in the points table, and CheckDailyLogin
    // counts nothing until LoadData has provided a record.
    FillPointsTable();
    LoadData();
    CheckDailyLogin();
    // The pause service may be missing; the day is then counted at Initialize only.
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &GameCenterService::OnApplicationPause));
    }
}

void GameCenterService::Dismiss() {
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &GameCenterService::OnApplicationPause));
    }
    _gameCenterManager = nullptr;
}

void GameCenterService::OnApplicationPause(bool paused) {
    // Covers an app left open overnight: returning the next day counts a login, while returning on
    // the same day changes nothing.
    if (!paused) CheckDailyLogin();
}

void GameCenterService::AuthenticatePlayer() {
    if (_gameCenterManager == nullptr) return;
    // Added before the request because the bridge answers inside Authenticate; a listener added
    // afterwards would miss the answer.
    _gameCenterManager->OnAuthenticationComplete += TANDREL_LISTENER(this, &GameCenterService::OnAuthenticationComplete);
    _gameCenterManager->Authenticate();
}

void GameCenterService::OnAuthenticationComplete(bool success, const std::string& playerID, const std::string& displayName,
                                                 const std::string& error) {
    if (_gameCenterManager != nullptr) {
        // Listening ends with the first answer, so repeated sign-in requests do not pile up
        // listeners. The removal happens while the bridge is still raising this very event.
        _gameCenterManager->OnAuthenticationComplete -= TANDREL_LISTENER(this, &GameCenterService::OnAuthenticationComplete);
    }
    if (success) {
        Platform::Engine::LogConsole::Info("[GameCenter] Authentication successful. PlayerID: " + playerID + ", DisplayName: " + displayName);
    } else {
        Platform::Engine::LogConsole::Warning("[GameCenter] Authentication failed: " + error);
    }
}

void GameCenterService::ReportAchievementProgress(const std::string& achievementID, float percentComplete) {
    // IsAuthenticated is also false for a null bridge, so this check protects the call through the
    // pointer further down.
    if (!IsAuthenticated()) {
        Platform::Engine::LogConsole::Warning("[GameCenter] Cannot report achievement. Manager is null or player not authenticated.");
        return;
    }
    if (!HasPoints(achievementID)) {
        Platform::Engine::LogConsole::Warning("[GameCenter] Unknown achievement ID: " + achievementID);
        return;
    }
    _gameCenterManager->ReportAchievement(achievementID, percentComplete);
    Platform::Engine::LogConsole::Info("[GameCenter] Reported achievement: " + achievementID + " at " +
                                       Platform::NumberText::ToString(percentComplete) + "%");
}

void GameCenterService::ShowAchievements() {
    if (_gameCenterManager != nullptr) _gameCenterManager->ShowAchievements();
}

bool GameCenterService::IsAuthenticated() const { return _gameCenterManager != nullptr && _gameCenterManager->IsAuthenticated(); }

}  // namespace Game
