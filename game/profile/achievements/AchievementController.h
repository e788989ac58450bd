#pragma once

#include <cstdint>
#include <string>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class GooglePlayGamesService;
class IAchievementService;

// The one entry point for achievement progress: gameplay code tells it of a completed set, a
// collected daily card, a completed daily quest, a collected koi, a grown plant (which counts toward
// the vase family) and a mended vase, and it forwards to the platform's achievement service (the
// game services' GooglePlayGamesService, injected). Without a service, queries answer 0 or false
// and the other operations do nothing. Initialize and Dismiss run the service's own hooks, so the
// service initialises a second time at start (it finds today already counted). App-wide, eager.
class AchievementController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    AchievementController() = default;
    // With a service of the caller's (tests, other platforms).
    explicit AchievementController(IAchievementService* service) : _service(service) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    std::int32_t TotalLoginDays() const;
    bool IsAchievementUnlocked(const std::string& achievementID) const;
    void UnlockAchievementOnce(const std::string& achievementID);
    void UnlockAchievement(const std::string& achievementID);
    void ReportAchievementProgress(const std::string& achievementID, float percentComplete);
    std::int32_t GetAchievementPoints(const std::string& achievementID) const;
    void ShowAchievements();
    bool IsAuthenticated() const;
    void TrackDailyQuestCompletion();
    void TrackSetCompletion();
    void TrackKintsugiVaseCollection();
    void TrackKoiFishCollection();
    void TrackOwlCardCollection();
    void TrackBotanicCollection();

private:
    IAchievementService* Service() const;

    GooglePlayGamesService* _googlePlayGamesService = nullptr;
    IAchievementService* _service = nullptr;
};

}  // namespace Game
