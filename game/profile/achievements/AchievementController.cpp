/*
 * Forwards each achievement call to one service, chosen anew by Service() every time. The
 * controller holds no progress itself, so counting, storing and repeat handling are up to the
 * service.
 */
#include "game/profile/achievements/AchievementController.h"

#include "framework/injection/Injector.h"
#include "game/profile/achievements/GooglePlayGamesService.h"

namespace Game {

void AchievementController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_googlePlayGamesService, false);
}

// A service given to the constructor wins over the injected one, even after Inject has run. The
// conversion to the interface needs the full GooglePlayGamesService class, which the header only
// declares.
IAchievementService* AchievementController::Service() const {
    if (_service != nullptr) return _service;
    return _googlePlayGamesService;
}

void AchievementController::Initialize() {
    if (Service() != nullptr) Service()->Initialize();
}

void AchievementController::Dismiss() {
    if (Service() != nullptr) Service()->Dismiss();
}

// A result of 0 can mean either no service or no counted days; callers cannot tell the two apart.
std::int32_t AchievementController::TotalLoginDays() const { return Service() != nullptr ? Service()->TotalLoginDays() : 0; }

// The null test comes first, so the service is not called when there is none and the achievement
// reads as locked.
bool AchievementController::IsAchievementUnlocked(const std::string& achievementID) const {
    return Service() != nullptr && Service()->IsAchievementUnlocked(achievementID);
}

void AchievementController::UnlockAchievementOnce(const std::string& achievementID) {
    if (Service() != nullptr) Service()->UnlockAchievementOnce(achievementID);
}

void AchievementController::UnlockAchievement(const std::string& achievementID) {
    if (Service() != nullptr) Service()->UnlockAchievement(achievementID);
}

// The percentage is passed on as given, without clamping to 0 to 100.
void AchievementController::ReportAchievementProgress(const std::string& achievementID, float percentComplete) {
    if (Service() != nullptr) Service()->ReportAchievementProgress(achievementID, percentComplete);
}

std::int32_t AchievementController::GetAchievementPoints(const std::string& achievementID) const {
    return Service() != nullptr ? Service()->GetAchievementPoints(achievementID) : 0;
}

void AchievementController::ShowAchievements() {
    if (Service() != nullptr) Service()->ShowAchievements();
}

bool AchievementController::IsAuthenticated() const { return Service() != nullptr && Service()->IsAuthenticated(); }

void AchievementController::TrackDailyQuestCompletion() {
    if (Service() != nullptr) Service()->TrackDailyQuestCompletion();
}

void AchievementController::TrackSetCompletion() {
    if (Service() != nullptr) Service()->TrackSetCompletion();
}

void AchievementController::TrackKintsugiVaseCollection() {
    if (Service() != nullptr) Service()->TrackKintsugiVaseCollection();
}

void AchievementController::TrackKoiFishCollection() {
    if (Service() != nullptr) Service()->TrackKoiFishCollection();
}

void AchievementController::TrackOwlCardCollection() {
    if (Service() != nullptr) Service()->TrackOwlCardCollection();
}

// A grown plant counts toward the vase family.
void AchievementController::TrackBotanicCollection() {
    // The service receives the same call as for a mended vase, so it cannot tell plants from vases
    // in that count.
    if (Service() != nullptr) Service()->TrackKintsugiVaseCollection();
}

}  // namespace Game
