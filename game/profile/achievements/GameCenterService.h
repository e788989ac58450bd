#pragma once

#include <string>
#include <string_view>

#include "framework/context/Hooks.h"
#include "game/profile/achievements/BaseAchievementService.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class GameCenterManager;
class MonoActionService;

// The achievements on the other platform's game centre, over its bridge (GameCenterManager), with
// the record "GameCenterLoginTracking": the tier keys are the game centre's ids, every new login
// day (also on each return from the background) checks the days-played family, and it signs in only
// when asked (AuthenticatePlayer). Not registered in this Android build, where the bridge never signs
// in and every report ends in the not-signed-in warning. Main thread.
class GameCenterService final : public BaseAchievementService,
                                public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* LOGIN_TRACKING_KEY = "GameCenterLoginTracking";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void ReportAchievementProgress(const std::string& achievementID, float percentComplete) override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override;
    void AuthenticatePlayer();

protected:
    std::string_view LogPrefix() const override { return "[GameCenter]"; }
    std::string_view PreferenceKey() const override { return LOGIN_TRACKING_KEY; }
    bool ChecksDaysOnNewDay() const override { return true; }

private:
    void OnApplicationPause(bool paused);
    void OnAuthenticationComplete(bool success, const std::string& playerID, const std::string& displayName, const std::string& error);

    GameCenterManager* _gameCenterManager = nullptr;
    MonoActionService* _monoActionService = nullptr;
};

}  // namespace Game
