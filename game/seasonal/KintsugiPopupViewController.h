#pragma once

#include <cstdint>
#include <string>

#include "game/seasonal/KintsugiPopupModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Camera; }

namespace Game {

class ColorProvider;
class IKintsugiPopupView;
class KintsugiPopupBackgroundView;
class KintsugiService;
class MonoActionService;
class PublicRelationsService;
class SlidePopupController;
class ToastMessageController;
struct AnimationConfig;
struct KintsugiPopupOpenedEvent;
struct KintsugiVaseConfig;
struct VFXConfig;
enum class StagedEventState;
using KintsugiState = StagedEventState;   // the vase event's name for it (KintsugiService.h)

// The vase-repair event's popup in the menu. KintsugiPopupOpenedEvent plays the introduction first
// (KintsugiIntroStartEvent) when the player has never had one, or at stage 0 of a week whose
// introduction is unseen: the main theme fades out and "KintsugiPlayedBefore" is set, and the
// introduction opens the popup behind it, which then waits 10 s (the first introduction; the vase's
// silhouette 4 s of them) or 6 s before its interface comes in. Otherwise the week's introduction is
// marked seen where it was not and the popup opens through the view queue with the event's music.
//
// Building reads the state, hands the view its model, writes the texts (the header, the time left
// behind the clock sprite, the stage's description by its progress with its variants taking turns,
// and "<Piece> n/total"), sets up the vase scene (made once, kept for the controller's life, its
// piece count by the state) and lets the service grant what the player has earned. In a claim the
// finished stage's card fills, the piece rises and the player's tap sets it into the vase; the next
// stage's card follows, or after the last stage the completed vase, whose share sheet
// ("KintsugiShare", 240 high) shares or saves its picture, each outcome told by a toast.
//
// Closing deactivates the scene, sends the service's held item updates, restores the menu's effects
// and music, fades the menu back in and raises KintsugiPopupClosedEvent. For an admin in a debug
// build only, the key T sets the current stage one level short of its target; the key's listener
// goes when the controller stops following its events. Main thread only.
class KintsugiPopupViewController final : public BasePopupViewController<IKintsugiPopupView> {
    using Base = BasePopupViewController<IKintsugiPopupView>;

public:
    static constexpr const char* COUNTER_TIME_ICON_TEXT = "<voffset=5><sprite=0 tint><voffset=0><space=-3>";
    static constexpr const char* HEADER_TEXT = "Kintsugi";
    static constexpr const char* KINTSUGI_COMPLETED_HEADER_KEY = "KintsugiCompletedTitle";
    static constexpr const char* PIECE_COUNTER_KEY = "PieceText";
    static constexpr const char* LEVEL_PROGRESS_DESC_KEY = "DailyQuestLevel";
    static constexpr const char* SAVE_AND_SHARE_KEY = "SaveAndShare";
    static constexpr const char* SAVED_TOAST_KEY = "SerenityImageDownloadedText";
    static constexpr const char* SAVE_FAILED_TOAST_KEY = "SerenityImageDownloadErrorText";
    static constexpr const char* SAVE_DENIED_TOAST_KEY = "SerenityDownloadGoToSettingsText";
    static constexpr const char* SHARE_CONTENT_ID = "KintsugiShare";
    static constexpr float LONG_WAIT_TIME = 10;
    static constexpr float SHORT_WAIT_TIME = 6;

    ~KintsugiPopupViewController() override;
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    // Whether the popup opens when asked: it always does.
    bool CanOpen() const { return true; }

    KintsugiPopupModel GetKintsugiPopupModel();
    // The description of stage n (1-based) for the state, with the counter's variant.
    std::string GetProgressDescription(std::int32_t stageNumber) const;
    void SetViewTexts(bool hasAnim);

    void OnTapButtonClicked();
    void OnOpenSharePanelButtonClicked();
    void ShareButtonClicked();
    void SaveButtonClicked();

    KintsugiState State() const { return _kintsugiState; }
    float WaitTime() const { return _waitTime; }
    KintsugiPopupBackgroundView* Background() const { return _background; }
    bool IsKeyListenerRegistered() const { return _keyListening; }
    int openings = 0;   // KintsugiPopupOpenedEvent handled

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Kintsugi; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;
    void OnStartClose() override;
    void OnClose() override;
    void HandleCloseButton() override;

private:
    void OnPopupEvent(const KintsugiPopupOpenedEvent& event);
    void OpenViewPanel();
    void AfterIntroOpenView(bool isFirstKintsugiUnlock);
    void InitializeBackground(const KintsugiPopupModel& model);
    std::string GetRemainingTimeText() const;
    void PrepareNewCard();
    void CheckIfCompleted();
    void OnBarAnimCompleted();
    void OnStageRewardCardHide();
    void OnStageRewardProcessed();
    void OnPiecePlaced();
    void Toast(const char* key) const;
    void Haptic(int type) const;
    std::int32_t FirstRewardAmount(std::int32_t stageIndex) const;
    void SendFadeEvent(float alpha, float duration, float fromAlpha);
    void StopKeyListener();
    void OnUpdate();

    KintsugiService* _kintsugiService = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    SlidePopupController* _slidePopupController = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    MonoActionService* _monoActionService = nullptr;

    KintsugiPopupBackgroundView* _background = nullptr;
    KintsugiState _kintsugiState{};   // NoAnim
    float _waitTime = 0;
    std::int32_t _stageDescriptionIndex = 0;
    std::int32_t _sharedVaseIndex = 0;
    bool _keyListening = false;
};

}  // namespace Game
