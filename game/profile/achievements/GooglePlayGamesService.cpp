/*
 * Reports achievements to Google Play Games. Initialize prepares the tables and the record, counts
 * the day, and only then starts a sign-in whose answer arrives in OnAuthenticated. A success there
 * sets the signed-in flag and checks the days-played family. Reports pass only while both this
 * flag and the client say the player is signed in, and they translate the game's tier key into the
 * platform's id on the way.
 */
#include "game/profile/achievements/GooglePlayGamesService.h"

#include "game/profile/achievements/AchievementFamilies.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/NumberText.h"
#include "platform/services/GameServicesClient.h"
#include "sdk/admin/SuperUser.h"

namespace Game {
namespace {

using Platform::Services::GameServicesClient;

const char* PlayGamesBooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::map<std::string, std::string> GooglePlayGamesService::PlatformIds() {
    std::map<std::string, std::string> ids;
    for (const AchievementFamily& family : AchievementFamilies::All()) {
        for (std::size_t tier = 0; tier < family.Thresholds.size(); ++tier) {
            // Tier 0 of "owlslegacy" has the key "owlslegacy1", and its platform id is the fixed
            // prefix followed by that key. Ids come from the thresholds, so "yinyang", which has
            // no tier rule, gets none.
            ids[family.Key(tier)] = "lanmere.sovi.achievement." + family.Key(tier);
        }
    }
    return ids;
}

void GooglePlayGamesService::Initialize() {
    FillPointsTable();
    _achievementIdMap = PlatformIds();
    LoadData();
    // Done before the presence test and the sign-in, so a login day counts even when the client is
    // absent or the sign-in fails.
    CheckDailyLogin();
    if (!GameServicesClient::IsPresent()) return;
    GameServicesClient::Activate();
    // The callback holds a plain pointer to this service, which therefore has to be alive when the
    // answer comes.
    GameServicesClient::Authenticate([this](GameServicesClient::SignInStatus status) { OnAuthenticated(static_cast<int>(status)); });
}

// A check stores each reached tier as unlocked whatever becomes of its report, so a new day is
// checked only while a report can get through.
bool GooglePlayGamesService::ChecksDaysOnNewDay() const { return IsAuthenticated(); }

void GooglePlayGamesService::OnAuthenticated(int status) {
    const auto signIn = static_cast<GameServicesClient::SignInStatus>(status);
    if (signIn != GameServicesClient::SignInStatus::Success) {
        // A failed answer also withdraws an earlier success, so later reports stop at the sign-in
        // test.
        _isAuthenticated = false;
        Platform::Engine::LogConsole::Warning("[GooglePlayGames] Authentication failed: " +
                                              std::string(GameServicesClient::StatusName(signIn)));
        return;
    }
    _isAuthenticated = true;
    Platform::Engine::LogConsole::Warning(std::string("Is Auth :") + PlayGamesBooleanText(GameServicesClient::IsSignedIn()));
    // The player's id and display name are logged here only when SuperUser is active.
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) {
        Platform::Engine::LogConsole::Warning("[GooglePlayGames] Authentication successful. PlayerID: " + GameServicesClient::PlayerId() +
                                              ", DisplayName: " + GameServicesClient::DisplayName());
    }
    // Catches up on days that were counted without a check because the player was not signed in
    // yet.
    CheckDaysLoggedIn();
}

void GooglePlayGamesService::ReportAchievementProgress(const std::string& achievementID, float percentComplete) {
    const bool present = GameServicesClient::IsPresent();
    // The client is asked about the sign-in only when it is present; the log text below keeps to
    // the same order. The flag and the client's answer are logged separately, which shows which of
    // them refused.
    if (!_isAuthenticated || !present || !GameServicesClient::IsSignedIn()) {
        const std::string platform = present ? PlayGamesBooleanText(GameServicesClient::IsSignedIn()) : "";
        Platform::Engine::LogConsole::Warning(std::string("[GooglePlayGames] Cannot report achievement. Player not authenticated. (Tracked: ") +
                                              PlayGamesBooleanText(_isAuthenticated) + ", Platform: " + platform + ")");
        return;
    }
    const auto found = _achievementIdMap.find(achievementID);
    if (found == _achievementIdMap.end()) {
        Platform::Engine::LogConsole::Warning("[GooglePlayGames] Unknown achievement ID: " + achievementID);
        return;
    }
    const std::string platformId = found->second;
    // The lambda holds copies of the ids and the percentage and no pointer to the service, so it
    // can run after this method has returned. The result is only logged; a failure changes nothing
    // in the record.
    GameServicesClient::ReportProgress(platformId, static_cast<double>(percentComplete),
                                       [achievementID, platformId, percentComplete](bool success) {
                                           if (success) {
                                               Platform::Engine::LogConsole::Info("[GooglePlayGames] Reported achievement: " + achievementID + " (" +
                                                                                  platformId + ") at " +
                                                                                  Platform::NumberText::ToString(percentComplete) + "%");
                                           } else {
                                               Platform::Engine::LogConsole::Warning("[GooglePlayGames] Failed to report achievement: " +
                                                                                     achievementID + " (" + platformId + ")");
                                           }
                                       });
}

void GooglePlayGamesService::ShowAchievements() {
    if (GameServicesClient::IsPresent()) GameServicesClient::ShowAchievements();
}

bool GooglePlayGamesService::IsAuthenticated() const {
    // The flag keeps the last sign-in answer, while the client is asked afresh at each call, so
    // both have to agree.
    return _isAuthenticated && GameServicesClient::IsPresent() && GameServicesClient::IsSignedIn();
}

}  // namespace Game
