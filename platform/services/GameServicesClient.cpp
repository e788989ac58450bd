/*
 * Simulates a game-services account in memory: Activate has to come first, then Authenticate, and
 * only then are progress reports accepted. One mutex guards the shared state, which test setters
 * change to steer the outcomes. The methods decide under the lock, release it, write a record line
 * where they have one, and call the callback directly before returning, so a callback may call the
 * client again.
 */
#include "platform/services/GameServicesClient.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace Platform::Services {
namespace {

struct GameServicesState {
    std::mutex mutex;
    bool present = false;
    bool activated = false;
    bool signedIn = false;
    bool reportsFail = false;
    // What Authenticate will answer once activated; it is not the current state, which is
    // `signedIn`.
    GameServicesClient::SignInStatus answer = GameServicesClient::SignInStatus::Success;
    // An empty set means that any id is accepted.
    std::set<std::string> known;
    // The best percentage per achievement; std::less<> allows a lookup by string_view without
    // building a string.
    std::map<std::string, double, std::less<>> progress;
    // Accepted reports in order of arrival, with the percentages as they were sent.
    std::vector<GameServicesClient::Report> reports;
};

GameServicesState& TheGameServicesState() {
    static GameServicesState state;
    return state;
}

}  // namespace

ServiceRecord& GameServicesClient::Record() {
    static ServiceRecord record("gameservices.jsonl");
    return record;
}

void GameServicesClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(TheGameServicesState().mutex);
        TheGameServicesState().present = true;
    }
    Record().Open(dataFolder);
}

void GameServicesClient::Uninstall() {
    {
        std::lock_guard lock(TheGameServicesState().mutex);
        // Everything goes back to its default, the test settings included, so the next Install
        // does not inherit a sign-in or progress.
        TheGameServicesState().present = false;
        TheGameServicesState().activated = false;
        TheGameServicesState().signedIn = false;
        TheGameServicesState().reportsFail = false;
        TheGameServicesState().answer = SignInStatus::Success;
        TheGameServicesState().known.clear();
        TheGameServicesState().progress.clear();
        TheGameServicesState().reports.clear();
    }
    Record().Open(std::nullopt);
}

bool GameServicesClient::IsPresent() {
    std::lock_guard lock(TheGameServicesState().mutex);
    return TheGameServicesState().present;
}

void GameServicesClient::Activate() {
    {
        std::lock_guard lock(TheGameServicesState().mutex);
        TheGameServicesState().activated = true;
    }
    Record().Write(JsonLine("activate"));
}

std::string_view GameServicesClient::StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    // Reached only by a number outside the enumeration, which a cast could produce.
    return "InternalError";
}

void GameServicesClient::Authenticate(std::function<void(SignInStatus)> done) {
    // Stays the answer when Activate has not run, whatever the configured one is.
    SignInStatus status = SignInStatus::InternalError;
    {
        std::lock_guard lock(TheGameServicesState().mutex);
        if (TheGameServicesState().activated) status = TheGameServicesState().answer;
        // Overwritten on each attempt, so a canceled or failed one also ends an earlier sign-in.
        TheGameServicesState().signedIn = status == SignInStatus::Success;
    }
    Record().Write(JsonLine("authenticate").Text("status", StatusName(status)));
    if (done) done(status);
}

bool GameServicesClient::IsSignedIn() {
    std::lock_guard lock(TheGameServicesState().mutex);
    return TheGameServicesState().signedIn;
}

// IsSignedIn takes the lock, so neither of these two may be called with it held.
std::string GameServicesClient::PlayerId() { return IsSignedIn() ? "g-player-0001" : std::string(); }
std::string GameServicesClient::DisplayName() { return IsSignedIn() ? "Player" : std::string(); }

void GameServicesClient::ReportProgress(std::string_view achievementId, double percent, std::function<void(bool)> done) {
    bool accepted = false;
    {
        std::lock_guard lock(TheGameServicesState().mutex);
        GameServicesState& state = TheGameServicesState();
        const bool known = state.known.empty() || state.known.contains(std::string(achievementId));
        // Every condition has to hold. A refused report leaves progress and the list untouched but
        // is still recorded and answered with false.
        accepted = state.activated && state.signedIn && !state.reportsFail && known;
        if (accepted) {
            double& kept = state.progress[std::string(achievementId)];
            // A new id starts at 0 and progress never falls: reports of 40 and then 25 keep 40,
            // and 150 is kept as 100.
            kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
            // Unlike the kept progress, this holds the raw percentage, so a report of 150 is
            // listed as 150.
            state.reports.push_back({std::string(achievementId), percent});
        }
    }
    Record().Write(JsonLine("report_progress").Text("id", achievementId).Real("percent", percent).Boolean("accepted", accepted));
    if (done) done(accepted);
}

void GameServicesClient::ShowAchievements() { Record().Write(JsonLine("show_achievements")); }

double GameServicesClient::Progress(std::string_view achievementId) {
    std::lock_guard lock(TheGameServicesState().mutex);
    const auto found = TheGameServicesState().progress.find(achievementId);
    // An id without an accepted report reads as 0, the same as one reported at 0.
    return found != TheGameServicesState().progress.end() ? found->second : 0.0;
}

void GameServicesClient::SetSignInAnswer(SignInStatus status) {
    std::lock_guard lock(TheGameServicesState().mutex);
    // Takes effect at the next Authenticate; a player already signed in stays so until then.
    TheGameServicesState().answer = status;
}

void GameServicesClient::SetKnownAchievements(std::set<std::string> ids) {
    std::lock_guard lock(TheGameServicesState().mutex);
    // Applies to later reports only; progress already kept for an id outside the new set remains
    // readable.
    TheGameServicesState().known = std::move(ids);
}

void GameServicesClient::SetReportsFail(bool fail) {
    std::lock_guard lock(TheGameServicesState().mutex);
    TheGameServicesState().reportsFail = fail;
}

void GameServicesClient::SignOut() {
    std::lock_guard lock(TheGameServicesState().mutex);
    // Activation and progress survive, so Authenticate alone is enough to sign in again.
    TheGameServicesState().signedIn = false;
}

std::vector<GameServicesClient::Report> GameServicesClient::Reports() {
    std::lock_guard lock(TheGameServicesState().mutex);
    // Returns a copy made under the lock, which later reports do not change.
    return TheGameServicesState().reports;
}

}  // namespace Platform::Services
