#pragma once

#include <string>

#include "game/profile/ISettingsScreenSources.h"
#include "game/seasonal/ArenaEndgameModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/popups/ViewType.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ArenaEndgameView;
class ArenaService;
class BackgroundViewHandler;
struct CompleteLevelEvent;
struct FadeUIEvent;

// The arena's end screen after an arena level, on top, unless the week's run has finished (the
// exit popup takes over then); in the last-level arena after every level. Its title is one of the
// fifteen "NirvanaEndgameTitle" texts, drawn at random; its line reads "TapToClose". Without a tap
// the screen goes to the menu once its animation has played to the middle; a tap skips (a light
// haptic, the pattern hidden at once, the screen fading over 0.5 s) and goes to the menu at once.
// Whatever asks for it, the menu is asked for once per screen. A service of the game scene in the
// arena mode, eager. Main thread only.
class ArenaEndgameViewController final : public BasePopupViewController<ArenaEndgameView>, public ISettingsClosedListener {
    using Base = BasePopupViewController<ArenaEndgameView>;

public:
    static constexpr const char* TITLE_KEY = "NirvanaEndgameTitle";
    static constexpr int TITLE_COUNT = 15;
    static constexpr const char* TAP_TO_SKIP_KEY = "TapToClose";
    static constexpr float FADE_OUT_DURATION = 0.5f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0.0f; }
    Game::ViewType ViewType() const override { return Game::ViewType::FullScreen; }

    ArenaEndgameModel GetEndgameModel();
    void TapToSkip();
    void OnPlayButtonClicked(bool isTapToSkip);
    // The settings popup closed over the end screen: the pattern comes back.
    void OnSettingsClosed() override;
    // The menu was asked for (once per screen).
    bool IsLeaving() const { return _leaving; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Endgame; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;

private:
    void OnLevelCompleted(const CompleteLevelEvent& event);
    void OnFadeGameEvent(const FadeUIEvent& event);
    void LeaveForMenu();

    ArenaService* _arenaService = nullptr;
    BackgroundViewHandler* _backgroundViewHandler = nullptr;
    bool _leaving = false;
    bool _faded = false;
};

}  // namespace Game
