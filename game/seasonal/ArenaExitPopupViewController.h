#pragma once

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Camera; }

namespace Game {

class ArenaExitPopupView;
class ArenaService;
class BackgroundAnimationService;
class ColorProvider;
class SetService;
struct ArenaExitColorData;
struct ArenaExitPopupModel;
struct ArenaExitTextData;
struct BaseTextButtonModel;
struct CompleteLevelEvent;
struct ShowArenaExitViewEvent;
struct VFXConfig;

// Takes the player out of an ended arena. The popup opens on top when the menu asks for it
// (ShowArenaExitViewEvent) or when a level is completed after the arena's end. Its one button reads
// "ContinueYourJourneyText" with the arena level's number; pressing plays the pressed sound and the
// Medium haptic, releasing the released sound. The first click makes the normal game the mode,
// plays the level-start sound and ends the arena run; while the screen is white the set switches
// back (the old background goes, the current set and its colours, background and sounds load,
// SetChangeCompletedEvent); when the white has gone the menu loads and the popup closes. Further
// clicks change nothing. A service of the game and menu scenes, eager; the services it asks are the
// project's. Main thread only.
class ArenaExitPopupViewController final : public BasePopupViewController<ArenaExitPopupView> {
    using Base = BasePopupViewController<ArenaExitPopupView>;

public:
    static constexpr const char* PLAY_BUTTON_TEXT = "ContinueYourJourneyText";
    static constexpr const char* NIRVANA_END_MENU_TITLE = "NirvanaEndMenuTitle";
    static constexpr const char* NIRVANA_END_MENU_DESC = "NirvanaEndMenuDesc";
    static constexpr const char* NIRVANA_END_BADGE = "EndedText";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    ArenaExitPopupModel GetExitModel();
    ArenaExitColorData GetColorData();
    BaseTextButtonModel GetPlayButtonModel();
    ArenaExitTextData GetTextData();

    void OnPlayButtonPressed();
    void OnButtonReleased();
    void OnPlayButtonClicked();
    void OnLightFaded();
    void OnFadeComplete();

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::ArenaExit; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;

private:
    void OnLevelCompleted(const CompleteLevelEvent& event);
    void OnArenaShow(const ShowArenaExitViewEvent& event);

    ArenaService* _arenaService = nullptr;
    SetService* _setService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    bool _leaving = false;
};

}  // namespace Game
