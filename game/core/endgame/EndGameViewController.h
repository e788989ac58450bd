#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/injection/Injector.h"
#include "game/core/endgame/SetProgressState.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class ArenaService;
class BackgroundService;
class BackgroundViewHandler;
class ColorProvider;
class EndGameView;
class PlayerInventory;
class SetService;
struct CompleteLevelEvent;
struct FadeUIEvent;
struct VFXConfig;

// The end-of-level screen after a normal level (and the tutorial level): opened at once, on top,
// by CompleteLevelEvent, it shows the set's progress as a portal that fills, a title chosen by
// where the level stands in its set, and the way on.
//
// The ways on (the play action runs once, whether from the play button, the portal, the end of the
// progress or tap-to-skip): straight into the "Game" scene for levels up to the remote
// skip_main_menu_for_first_levels while the set goes on; through the portal (the effects service
// changes the background and loads "Game") for the first level of a new set or the arena, whose game
// mode it sets; else the screen fades out and "Menu" loads. When the set is not finished the screen
// moves on by itself once the progress and the close delay are over.
//
// Titles are drawn from the SDK's shared PCG generator in every case (a Halfway title never uses
// variant 2), even when the arena's or the intro level's title is shown instead. Eager in the game
// scene's normal mode and in the tutorial-level scene; the effects service (EndgameVFXService)
// calls the operations below while the view is open. Main thread only.
class EndGameViewController final : public BasePopupViewController<EndGameView> {
public:
    static constexpr std::string_view PLAY_BUTTON_TEXT_KEY = "PlayButtonText";
    static constexpr std::string_view NEXT_CHAPTER_TEXT_KEY = "NextChapterText";
    static constexpr std::string_view START_YOUR_JOURNEY_TEXT_KEY = "IntroEndgameButtonText";
    static constexpr std::string_view NIRVANA_PLAY_BUTTON_TEXT = "EnterNirvanaText";
    static constexpr std::string_view NIRVANA_PLAY_BUTTON_COLOR = "#E0D885";

    // A title's key prefix and its number of variants, per SetProgressState.
    struct TitleEntry {
        std::string_view prefix;
        std::int32_t count;
    };
    static constexpr std::array<TitleEntry, 5> TITLES = {{
        {"EndGameTitleStartText", 4},
        {"EndGameTitleText", 8},
        {"EndGameTitleHalfText", 4},
        {"EndGameTitleFinalPushText", 4},
        {"SetEndTitle", 5},
    }};

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0.0f; }

    // Where a finished level stands: index i (1-based) in a set of n levels, tested in this order:
    // i = 1 Started, i = n Completed, i = n / 2 Halfway, i < n − 2 InProgress, else LastLevel.
    static SetProgressState GetSetProgressState(std::int32_t setLevelIndex, std::int32_t setLevelCount);
    // The localisation key of a drawn title variant: Halfway draws twice and maps 2 to 4.
    static std::string DrawTitleKey(SetProgressState state);

    // Called by the end-of-level effects while the view is open.
    Platform::Engine::RectTransform* OrbAnimationEndPoint() const;
    Platform::Tween::Sequence OpenPortalProgressCompletedAnimation();
    Platform::Tween::Sequence OpenEndgameDisappearAnimation();
    void SetSpriteMaskforPortal();
    void SetSpriteReferenceforPortalIdleVFX();

    // The screen's state, for the effects service and tests.
    bool IsArena() const { return _isArena; }
    bool IsSetFinished() const { return _isSetFinished; }
    bool HasPlayTransitionStarted() const { return _hasPlayTransitionStarted; }
    const std::string& TitleText() const { return titleText_; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Endgame; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    // The scene ends: the screen's sequences end with it.
    void OnDismiss() override;
    void OnBuild() override;
    void OnClose() override;
    // The screen opens and closes at once: a scene load follows its close, and its own animations run
    // while it is open.
    void SetViewOperatorDuration() override;

private:
    void OnLevelCompleted(const CompleteLevelEvent& event);
    void OnFadeGameEvent(const FadeUIEvent& event);
    std::string GetTitleText(SetProgressState state, bool isIntroLevel, bool isArena) const;
    BaseTextButtonModel GetPlayButtonModel(bool setEnd, bool lastLevel);
    void OnProgressUpdate();
    void OnProgressAnimationEnd();
    void OnPlayButtonClicked(bool isTapToSkip);
    void TapToSkip();
    void LastStageTapToSkip();
    std::int32_t LevelNumber() const;
    std::int32_t SetNumber() const;

    SetService* _setService = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BackgroundService* _backgroundService = nullptr;
    ArenaService* _arenaService = nullptr;
    BackgroundViewHandler* _backgroundViewHandler = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;

    std::int32_t _setLastLevelIndex = 0;
    std::int32_t _setLevelIndex = 0;
    std::int32_t _setLevelCount = 0;
    float _setProgress = 0.0f;
    float _setProgressStep = 0.0f;
    bool _isSetFinished = false;
    bool _isArena = false;
    bool _hasPlayTransitionStarted = false;
    bool _lastStageCompletionSkipped = false;
    ButtonVFXData _buttonVFXData;
    std::int32_t levelNumber_ = 0;   // "LevelNumber" as the screen was built: the level after the finished one
    std::string titleText_;
};

}  // namespace Game
