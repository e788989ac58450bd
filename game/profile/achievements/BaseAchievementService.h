#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/achievements/IAchievementService.h"
#include "game/profile/achievements/LoginTrackingData.h"

namespace Game {

struct AchievementFamily;

// What both platforms' achievement services share: the points table, the lifetime record under the
// service's preference key (created and saved at once when absent, saved at every change), today's
// login count, the tracked events and the tier checks. Checking a family unlocks, once, every tier
// whose threshold the counter reached (reported at 100 and kept in the record even when the report
// does not reach the platform, so that it is never reported again) and reports every other tier at
// its share of the threshold. A derived service reports to its platform and says when a new login
// day checks the days-played family. Main thread.
class BaseAchievementService : public IAchievementService {
public:
    std::int32_t TotalLoginDays() const override { return _data ? _data->TotalLoginDays : 0; }
    bool IsAchievementUnlocked(const std::string& achievementID) const override;
    void UnlockAchievementOnce(const std::string& achievementID) override;
    void UnlockAchievement(const std::string& achievementID) override { ReportAchievementProgress(achievementID, 100.0f); }
    std::int32_t GetAchievementPoints(const std::string& achievementID) const override;
    void TrackDailyQuestCompletion() override;
    void TrackSetCompletion() override;
    void TrackKintsugiVaseCollection() override;
    void TrackKoiFishCollection() override;
    void TrackOwlCardCollection() override;

    // The record as loaded (none before the first Initialize).
    const std::optional<LoginTrackingData>& Data() const { return _data; }

protected:
    // "[GooglePlayGames]" or "[GameCenter]": the start of the service's log lines.
    virtual std::string_view LogPrefix() const = 0;
    virtual std::string_view PreferenceKey() const = 0;
    // Whether a newly counted login day checks the days-played family now.
    virtual bool ChecksDaysOnNewDay() const = 0;

    void FillPointsTable();
    void LoadData();
    void SaveData();
    void CheckDailyLogin();
    void CheckFamily(const AchievementFamily& family);
    void CheckDaysLoggedIn();
    bool HasPoints(const std::string& achievementID) const { return _points.contains(achievementID); }

private:
    void Track(std::string_view familyName);

    std::map<std::string, std::int32_t> _points;
    std::optional<LoginTrackingData> _data;
};

}  // namespace Game
