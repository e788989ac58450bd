#pragma once

#include <cstdint>
#include <string>

namespace Game {

// A platform's achievement service as the game's achievement controller reaches it. Achievement ids
// here are the game's tier keys ("owlslegacy1" … "taskmaster5"); percentages are 0 to 100.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;

    virtual std::int32_t TotalLoginDays() const = 0;
    virtual bool IsAchievementUnlocked(const std::string& achievementID) const = 0;
    virtual void UnlockAchievementOnce(const std::string& achievementID) = 0;
    virtual void UnlockAchievement(const std::string& achievementID) = 0;
    virtual void ReportAchievementProgress(const std::string& achievementID, float percentComplete) = 0;
    virtual std::int32_t GetAchievementPoints(const std::string& achievementID) const = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void TrackDailyQuestCompletion() = 0;
    virtual void TrackSetCompletion() = 0;
    virtual void TrackKintsugiVaseCollection() = 0;
    virtual void TrackKoiFishCollection() = 0;
    virtual void TrackOwlCardCollection() = 0;
    virtual void Initialize() = 0;
    virtual void Dismiss() = 0;
};

}  // namespace Game
