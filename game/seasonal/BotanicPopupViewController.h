#pragma once

#include <cstdint>
#include <string>

#include "game/seasonal/BotanicPopupModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Camera; }

namespace Game {

class BotanicPopupBackgroundView;
class BotanicService;
class ColorProvider;
class IBotanicPopupView;
class MonoActionService;
class PublicRelationsService;
class SlidePopupController;
class ToastMessageController;
struct AnimationConfig;
struct BotanicPopupOpenedEvent;
struct VFXConfig;
enum class StagedEventState;

// The plant-growing event's popup in the menu. BotanicPopupOpenedEvent opens it through the view
// queue; building reads the event's state, hands the view its model, writes the texts (the header,
// the time left behind the clock sprite, the stage's description, one of two variants in turn, and
// the counter "<Stage> n/total"), sets up the plant scene (made once, kept for the controller's life)
// and lets the service grant what the player has earned. A first opening of the week's event plays
// the intro and marks "BotanicPlayedBefore" at once.
//
// Watering: holding the tap button fills the gauge over 4 s of holding in all, a release keeping
// what was held; haptic ticks quicken from every 0.15 s to 0.08 s over the first 2 s of a hold
// (Light), then to 0.05 s at 4 s (Medium), starting again at 0.15 s after a release. A complete hold
// grows the plant; the growth shows the next stage's card or the completion screen, from which the
// share sheet ("BotanicShare", 240 high) shares or saves the plant's picture, each outcome told by
// a toast. The hold's completion and its held time start afresh at every opening, so a later
// watering in the same visit needs its own hold.
//
// Closing deactivates the plant scene, stops a running hold, sends the service's held item updates
// (once), restores the menu's effects and music, fades the menu back in and raises
// BotanicPopupClosedEvent. Main thread only.
class BotanicPopupViewController final : public BasePopupViewController<IBotanicPopupView> {
    using Base = BasePopupViewController<IBotanicPopupView>;

public:
    static constexpr float HOLD_DURATION = 4.0f;
    static constexpr const char* TITLE_KEY = "BotanicTitle";
    static constexpr const char* COMPLETED_TITLE_KEY = "BotanicCompletedTitle";
    static constexpr const char* STAGE_KEY = "BotanicStage";
    static constexpr const char* PROGRESS_DESCRIPTION_KEY = "DailyQuestLevel";
    static constexpr const char* SHARE_PANEL_BUTTON_KEY = "SaveAndShare";
    static constexpr const char* ALL_STAGES_COMPLETED_KEY = "BotanicAllStagesCompletedText";
    static constexpr const char* SAVED_TOAST_KEY = "SerenityImageDownloadedText";
    static constexpr const char* SAVE_FAILED_TOAST_KEY = "SerenityImageDownloadErrorText";
    static constexpr const char* SAVE_DENIED_TOAST_KEY = "SerenityDownloadGoToSettingsText";
    static constexpr const char* TIMER_PREFIX = "<voffset=5><sprite=0 tint><voffset=0><space=-3>";
    static constexpr const char* SHARE_CONTENT_ID = "BotanicShare";

    ~BotanicPopupViewController() override;
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    // Whether the popup opens when asked: it always does.
    bool CanOpen() const { return true; }

    BotanicPopupModel GetViewModel();
    // The description of stage n (1-based) for the state, with the counter's variant.
    std::string GetStageDescription(std::int32_t stageNumber) const;
    // The texts, with the stage-advance flag (the stage just finished is the one named).
    void UpdateTexts(bool isStageAdvance);

    void OnTapButtonPressed();
    void OnTapButtonReleased();
    void OnSkipClicked();
    void OnOpenSharePanelClicked();
    void OnShareClicked();
    void OnSaveClicked();

    StagedEventState State() const { return _state; }
    float AccumulatedHoldTime() const { return _accumulatedHoldTime; }
    bool IsHoldComplete() const { return _isHoldComplete; }
    bool IsHoldRunning() const { return _holdRunning; }
    BotanicPopupBackgroundView* Scene() const { return _scene; }
    int openings = 0;   // BotanicPopupOpenedEvent handled

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Botanic; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;
    void OnStartClose() override;
    void OnClose() override;
    void HandleCloseButton() override;

private:
    void OnOpened(const BotanicPopupOpenedEvent& event);
    void SetupScene(const BotanicPopupModel& model);
    void StartHoldTimer();
    void CancelHoldTimer();
    void OnHoldFrame();
    void OnHoldTimerFinished();
    void SendIntroEnd();
    void OnGrowthComplete();
    void OnProgressAnimationComplete();
    void Haptic(int type) const;
    void Toast(const char* key) const;
    std::int32_t FirstRewardAmount(std::int32_t stageIndex) const;

    BotanicService* _botanicService = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    SlidePopupController* _slidePopupController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    MonoActionService* _monoActionService = nullptr;

    BotanicPopupBackgroundView* _scene = nullptr;
    StagedEventState _state{};   // NoAnim
    float _waitTime = 0;
    std::int32_t _stageDescriptionCounter = 0;
    bool _isHoldComplete = false;
    float _accumulatedHoldTime = 0;
    bool _holdRunning = false;
    bool _holdListening = false;
    float _holdElapsed = 0;
    float _lastTick = 0;
    bool _isIntroFlow = false;
    bool _introEndSent = false;
    std::int32_t _sharedPlantIndex = 0;
};

}  // namespace Game
