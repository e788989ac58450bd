#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/context/Hooks.h"
#include "game/profile/achievements/BaseAchievementService.h"

namespace Game {

// The achievements on the Android platform's game services (Platform::Services::GameServicesClient):
// Initialize fills the points and platform-id tables, loads "GooglePlayGamesLoginTracking", counts
// today's login, activates the client and signs in; a successful sign-in checks the days-played
// family, as does a new login day while signed in. Reports need the sign-in and a platform id; every
// failure is a warning and nothing more. The signed-in player's id and name are logged only in
// admin mode. App-wide, eager (and initialised once more by the achievement controller).
class GooglePlayGamesService final : public BaseAchievementService,
                                     public Lanmere::Tandrel::IInitializable,
                                     public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* LOGIN_TRACKING_KEY = "GooglePlayGamesLoginTracking";

    void Initialize() override;
    void Dismiss() override {}

    void ReportAchievementProgress(const std::string& achievementID, float percentComplete) override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override;

    // The platform's achievement id of every tier key (all but "yinyang").
    static std::map<std::string, std::string> PlatformIds();

protected:
    std::string_view LogPrefix() const override { return "[GooglePlayGames]"; }
    std::string_view PreferenceKey() const override { return LOGIN_TRACKING_KEY; }
    bool ChecksDaysOnNewDay() const override;

private:
    void OnAuthenticated(int status);

    std::map<std::string, std::string> _achievementIdMap;
    bool _isAuthenticated = false;
};

}  // namespace Game
