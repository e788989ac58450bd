#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestPopupDescriptionType.h"
#include "game/quest/DailyQuestProgressData.h"
#include "game/quest/DailyQuestStatusModel.h"
#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/shell/types/SceneType.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/RoutineHandle.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Routine; }

namespace Game {

class AnalyticsEventDispatcher;
class DailyQuestPopupBackgroundView;
class DailyQuestService;
class FidelityService;
class IDailyQuestPopupView;
class MonoActionService;
class PlayerInventory;
class PopoverService;
struct AnimationConfig;
struct VFXConfig;
struct DailyQuestPopupModel;
struct FishSkeletonConfig;
struct KoiCollectionButtonViewModel;
struct YinYangPopupOpenEvent;

// The daily quest popup of the menu and game scenes, over the koi pond. DailyQuestPopupOpenedEvent
// opens it at once on top in the game scene and through the view queue (priority 0) elsewhere; the
// view is spawned and built before the request returns. Building asks the quest service for the
// day's status (which pays the completed quests), picks the description, fills the view and then,
// once the opening completes, plays what happened since the last visit: each row's completed
// quests one after another (the animating rows 0.35 s apart), their koi tokens in one koi-bar
// animation after the last row, the gift boxes passed on the bar (their claim popups one after
// another) and, when the koi's bar fills, the koi claim (OpenKoiClaimPopupEvent). An exhausted row
// is refilled for a rewarded ad. After SerenityActivationDuration of no input (unscaled time) the
// interface fades away into a calm view of the pond until the next input, never during an ad, a
// refresh, a row animation or a sub-popup. The pond is made once, when the first opening starts,
// and kept for later openings. Closing hands control back to the service and fades the screen
// behind in over 1 s. Lives as long as its scene context; main thread only.
class DailyQuestPopupViewController final : public BasePopupViewController<IDailyQuestPopupView> {
    using Base = BasePopupViewController<IDailyQuestPopupView>;

public:
    static constexpr float QUEST_ANIMATION_STAGGER_DELAY = 0.35f;
    static constexpr const char* POPOVER_TEXT_COLOR_HEX = "#005B6D";
    static constexpr const char* POPOVER_COLOR_HEX = "#81EAFF";
    static constexpr const char* HIGHLIGHT_COLOR = "#021721";
    static constexpr const char* INVENTORY_POPOVER_TEXT_KEY = "KoiCollectionPopover";
    static constexpr const char* DAILY_QUEST_KOI_AFTER_FIRST_CLAIM = "DailyQuestDescAfterFirstClaim";
    static constexpr int AFTER_FIRST_CLAIM_VARIANTS = 4;
    // After a koi claim: the bubble's close starts after these delays; the interface comes back
    // CLAIM_ADD_TO_POND_DELAY after it closed. In the collection tutorial the koi button is
    // highlighted TUTORIAL_PANEL_DELAY + TUTORIAL_HIGHLIGHT_DELAY after the bubble closed and gets
    // its popover TUTORIAL_POPOVER_DELAY after the highlight routine started.
    static constexpr float CLAIM_BUBBLE_CLOSE_DELAY = 0.5f;
    static constexpr float TUTORIAL_BUBBLE_CLOSE_DELAY = 0.75f;
    static constexpr float CLAIM_ADD_TO_POND_DELAY = 3.25f;
    static constexpr float TUTORIAL_PANEL_DELAY = 3.25f;
    static constexpr float TUTORIAL_HIGHLIGHT_DELAY = 0.5f;
    static constexpr float TUTORIAL_POPOVER_DELAY = 2.0f;
    static constexpr float POPOVER_X_OFFSET = -80;
    static constexpr float POPOVER_Y_OFFSET = -20;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override;

    // Whether the popup opens when asked: it is built.
    bool CanOpen() const { return true; }

    // The description's key base and variant count by its type ("DailyQuestDescFirstIntro" has one
    // and no number).
    static std::pair<const char*, int> DescriptionKey(DailyQuestPopupDescriptionType type);
    // The delay of each row's start: k × 0.35 s for the k-th animating row, 0 for the others.
    static std::array<float, 3> RowStartDelays(const std::array<bool, 3>& animating);

    // Forwards to the view (the koi selection calls it after it closed itself).
    void AddKoiToPondWithAnimation(std::int32_t fishId, const std::string& skinName);

    // The row chain's handlers, which the view's rows call.
    void OnCompletedQuest(int placementIndex, int questIndex);
    void AnimationCompleteAction(int index);
    void UpdateMainQuestProgress(int tokens, std::function<void()> onContinue);
    void OnGiftBoxStepReached(int stepIndex, std::function<void()> onContinue);
    void AnimationCallback();
    void OnRippleCreated() { ++_tapCount; }
    void OnRefreshRowRequested(int row);

    // The koi button: the koi selection over the popup; its close (selectedFishId -1 for none)
    // lets the chosen koi swim into the pond.
    void OnCollectionButtonClicked();
    void OnKoiSelectionPopupClosed(int selectedFishId);

    std::vector<DailyQuestPopupOpenedEvent> openings;   // the open requests handled, in order
    bool IsTutorialActive() const { return _isTutorialActive; }
    bool IsFirstKoiTutorialPending() const { return _pendingFirstKoiTutorial; }
    int TapCount() const { return _tapCount; }
    int AccumulatedTokens() const { return _accumulatedTokens; }
    bool IsAnyProgressOngoing() const { return _isAnyProgressOngoing; }
    bool IsSerenityActive() const { return _isSerenityActive; }
    bool HasAnyPendingClaim() const { return _hasAnyPendingClaim; }
    DailyQuestPopupDescriptionType DescriptionType() const { return _descriptionType; }
    const std::string& DescriptionText() const { return _descriptionText; }
    DailyQuestPopupBackgroundView* PondBackground() const { return _dailyQuestPopupBackgroundView; }
    // The row starts the post-opening animations asked for: (row, delay, completion or initial).
    struct RowStart {
        int row = 0;
        float delay = 0;
        bool completion = false;
    };
    const std::vector<RowStart>& RowStarts() const { return _rowStarts; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::DailyQuest; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;
    void OnClose() override;
    void OnStartClose() override;

private:
    void OnOpened(const DailyQuestPopupOpenedEvent& event);
    void OnYinYangPopupOpened(const YinYangPopupOpenEvent& event);
    void OnOpeningCompleted();
    void StartAnimations();
    void AnimateAccumulatedMainProgress();
    // The koi introduction: due at the build (the view asks), raised when the opening starts, and
    // the popup's rows and animations once it closed.
    void OpenIntroPopup();
    void SendIntroPopupEvent();
    void OnIntroPopupClosed();
    void OpenKoiClaim();
    // After the claim popup closed: the collection tutorial when it is due, else the bubble's
    // close with the koi button's new count, else the interface back (with the first-koi
    // tutorial when it waits for a koi in the pond).
    void OnKoiClaimPopupClosed();
    void PlayKoiCollectionTutorial();
    void CloseClaimBubble(float startDelay, std::function<void()> onComplete);
    Platform::Engine::Routine TutorialPanelRoutine();
    Platform::Engine::Routine HighlightRoutine();
    void ShowCollectionPopover();
    void StopTutorialRoutines();
    // The koi the claim popup releases (the last collected one, -1 for none) and whether the pond
    // shows it.
    std::int32_t ClaimedFishId() const;
    bool IsInPond(std::int32_t fishId) const;
    void FinishKoiBar();
    bool GiftBoxesMustWait() const;
    void OpenUnclaimedGiftBoxes();
    void OpenNextGiftBox(std::vector<std::int32_t> steps, std::size_t index);
    void RefreshPendingClaim();
    void OnRewardedResult(int row, Lanmere::Corvane::Monetization::RewardedAttemptResult result);
    std::string BuildDescriptionText();
    void BuildKoiProgressData();
    KoiCollectionButtonViewModel CollectionButtonModel();
    void SpawnPondKoi();
    void EnsurePond();

    // The pond's koi take turns when more are collected than it shows: each koi that ends a swim
    // may be swapped for a collected one outside the pond.
    static constexpr int POND_KOI_SHOWN = 6;
    void StartKoiRotation();
    void StopKoiRotation();
    void OnKoiSwimEnded(int fishId);

    void StartSerenity();
    void StopSerenity();
    bool SerenityAllowed() const;
    Platform::Engine::Routine IdleRoutine(float duration);
    Platform::Engine::Routine SerenityRoutine();

    DailyQuestService* _dailyQuestService = nullptr;
    FidelityService* _fidelityService = nullptr;
    MonoActionService* _monoActionService = nullptr;
    FishSkeletonConfig* _fishSkeletonConfig = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    PopoverService* _popoverService = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;

    SceneType _scene = SceneType::MENU;
    bool _isForceOpened = false;
    std::array<std::vector<DailyQuestProgressData>, 3> _quests;
    std::array<DailyQuestProgressData, 3> _initialQuests;
    DailyQuestPopupDescriptionType _descriptionType = DailyQuestPopupDescriptionType::NotStarted;
    std::string _descriptionText;
    DailyQuestStatusModel _dailyQuestStatusModel;
    std::function<void()> _onCloseAction;
    bool _hasOpened = false;
    int _initialQuestCount = 0;
    int _targetQuestCount = 0;
    int _maxProgress = 0;
    bool _openMainProgressClaimUponClose = false;
    std::optional<DailyQuestKoiProgressData> _koiProgressData;
    int _accumulatedTokens = 0;
    int _remainingCardAnimations = 0;
    bool _isAnyProgressOngoing = false;
    bool _hasAnyPendingClaim = false;
    bool _hasAnimationsStarted = false;
    bool _isWaitingForIntroClose = false;
    std::int32_t _introFishId = -1;
    bool _koiClaimedThisPopupSession = false;
    bool _isGiftBoxClaimPopupOpen = false;
    std::function<void()> _giftBoxPopupContinueCallback;
    bool _isRewardedAdInProgress = false;
    bool _isQuestRefreshInProgress = false;
    bool _isSerenityActive = false;
    bool _isKoiRotationInProgress = false;
    bool _isTutorialActive = false;          // set by the collection tutorial, for the controller's life
    bool _pendingFirstKoiTutorial = false;   // the first-koi tutorial waits for a koi in the pond
    Platform::Engine::RoutineHandle _tutorialRoutine;
    Platform::Engine::RoutineHandle _highlightRoutine;
    Platform::Engine::RoutineHandle _serenityRoutine;
    int _tapCount = 0;
    DailyQuestPopupBackgroundView* _dailyQuestPopupBackgroundView = nullptr;
    std::vector<RowStart> _rowStarts;
};

}  // namespace Game
