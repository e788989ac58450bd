#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/quest/IDailyQuestPopupView.h"
#include "game/shell/events/ItemType.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class DailyQuestBackgroundAnimation;
struct DailyQuestBackgroundAnimationModel;
class DailyQuestKoiProgressView;
class DailyQuestProgressView;
class DailyQuestPopupViewProgressionAnimationController;
class DailyQuestService;
struct DailyQuestPopupAnimationModel;
struct FishSkeletonConfig;
class GameIconConfig;
class KoiCollectionButtonController;
class KoiCollectionButtonView;
class KoiView;
class IRemainingTimeText;
class SoundManager;
struct DailyQuestKoiProgressData;
struct DailyQuestKoiProgressViewModel;
struct FishConfig;
struct RewardHolderData;

// The daily quest popup over the koi pond: the title, the info line (the day's quests done out of
// all, the time left until they refresh), the description, three quest rows, the koi section (the
// koi bar with its gift boxes, the koi's name and requirement), the congratulatory line, the koi
// button and the close button; behind them the pond the controller made, whose koi this view
// spawns and whose ripples bring the title and description back for 4 s (then a 0.5-s fade). The
// interface fades out around sub-popups and into the calm view of the pond (serenity) and back in.
// The view shows what the controller decides; its template is built in code. Spawned for one
// opening; the pond outlives it. Main thread only.
class DailyQuestPopupView final : public Platform::Engine::Cloneable<DailyQuestPopupView, IDailyQuestPopupView> {
public:
    static constexpr const char* DAILY_QUEST_TITLE_KEY = "DailyQuestTitle";
    static constexpr const char* DAILY_TASK_TITLE_KEY = "DailyTasksTitle";
    static constexpr const char* REMAINING_TIME_BEGIN_TEXT_KEY = "RefreshInText";
    static constexpr const char* REMAINING_TIME_ICON_TEXT =
        "<voffset=0.36em><size=80%><sprite index=0 tint></size></voffset><space=-0.55em>";
    static constexpr const char* KOI_HEADER_BASE_KEY = "First4KoiProgressTitle";
    static constexpr const char* DAILY_QUEST_CONGRATZ_INIT_TITLE_BASE = "DailyQuestDescAllComp";
    static constexpr const char* DAILY_QUEST_CONGRATZ_TITLE_BASE = "DailyQuestDescAllCompDefault";
    static constexpr int DAILY_QUEST_CONGRATZ_TITLE_COUNT = 4;
    static constexpr float OPENING_DURATION = 0.5f;
    static constexpr float TITLE_VISIBLE_SECONDS = 4;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SWAP_FADE_SECONDS = 0.5f;
    // The koi bar's glow and card effects as the interface fades out and back in.
    static constexpr float BAR_GLOW_FADE_SECONDS = 0.35f;
    static constexpr float CARD_EFFECTS_ALPHA = 0.5f;

    static DailyQuestPopupView& MakeTemplate();
    static const DailyQuestPopupView& Template();

    DailyQuestPopupView() = default;
    // A copy keeps the parts and starts like a new view.
    DailyQuestPopupView(const DailyQuestPopupView& other);

    void Inject(Lanmere::Tandrel::Injector& in);

    // The info line with the day's count: "{0} <color=#9AFEFF>…({1}/{2})…</color>".
    static std::string QuestInfoText(const std::string& title, int completed, int total);
    // A gift box's amount as shown: coins times the multiplier, halves to even, at least 1.
    static std::int32_t GiftBoxAmountShown(ItemType type, std::int32_t amount, float multiplier);
    // The koi section's title: the name in "First4KoiProgressTitle", or the plain name once the bar
    // is full and nothing moves.
    static std::string KoiTitle(const std::string& name, const DailyQuestKoiProgressData& data);

    // IDailyQuestPopupView
    void Initialize(const DailyQuestPopupModel& model) override;
    void CompleteNext(int row, const DailyQuestProgressData& data) override;
    void StartCompleteAnimations(int row, float delay) override;
    float GetOpeningDuration() const override { return OPENING_DURATION; }
    const DailyQuestPopupBackgroundView* DailyQuestPopupBackgroundViewTemplate() const override;
    KoiBubbleVFXController* BubbleVFX() const override;
    Platform::Engine::RectTransform* CollectionButtonRectTransform() const override;
    Platform::Engine::RectTransform* SelfTransform() const override;
    Platform::Engine::Canvas* SelfCanvas() const override;
    void SetFinalState(int row, const DailyQuestProgressData& data) override;
    void FadeFade() override;
    void SetCloseButtonActive(bool active) override;
    void AddCloseButtonAction(Callback action) override;
    void UpdateMainQuestProgressView(int from, int to, int remaining, Callback onComplete) override;
    void AccumulateMainProgressTokens(int tokens) override;
    void OnLastMainProgressMade() override;
    void FadeInAllUIElements(const std::vector<bool>& newSwimKoi = {}) override;
    void FadeInAllUIElementsClaim(bool isFirstKoiTutorial, float addToPondDelay) override;
    void KoiClaimFadeOutAllUIElements() override;
    void FadeOutAllUIElements(bool hasFastForward) override;
    void SetQuestViewState(bool state) override;
    void TurnOffBarVFXObject() override;
    void StartInitialAnimations(int row, float delay) override;
    void SetInstantiatedDailyQuestPopupBackgroundView(DailyQuestPopupBackgroundView* pond) override;
    void SpawnKoi(int fishId, const std::string& skinName, bool show) override;
    void AddKoiToPondWithAnimation(int fishId, const std::string& skinName) override;
    void IntroductionPopupClosed() override;
    void ClaimPopupClosed() override;
    void UpdateCollectionButtonState(const KoiCollectionButtonViewModel& model) override;
    void PlayFirstKoiMovementAnimTutorial() override;
    void CloseClaimStateAfterKoiClaim(DailyQuestOrbAnimationModel model) override;
    void ShowCollectionButtonWithIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig, Callback onStart,
                                       Callback onComplete, Callback sound) override;
    void ShowCollectionButtonBadge() override;
    void HideCollectionButtonBadge() override;
    void SetCollectionButtonInteractable(bool interactable) override;
    void FastForwardAllProgressViews(const LatestQuestData& getLatest) override;
    void OnAllCardAnimationsComplete() override;
    void RefreshProgressSection(DailyQuestServiceState state, const DailyQuestKoiProgressData* data, const FishRuntimeDatum* koi) override;
    void MarkGiftBoxStepsClaimed(const std::vector<int>& steps) override;
    void SetRowRefreshState(int row, Callback onRefresh, bool animated) override;
    void RefreshRowAfterAd(int row, const DailyQuestProgressData& data) override;
    void SwapKoi(int oldFishId, int newFishId, const std::string& newSkin, Callback onComplete) override;
    void SetKoiRotationCallback(std::function<void(int fishId)> callback) override;
    void ClearKoiRotationCallback() override;
    void KoiCollectionButtonClaimedAnimation() override;
    void SetAllCompletedBackgrounds(bool animated) override;
    void SetDefaultBackgrounds(bool animated) override;

    static constexpr float CLAIM_TUTORIAL_DELAY = 3.25f;
    static constexpr float CLAIM_BUTTON_DELAY = 0.2f;
    static constexpr float CLAIMED_KOI_FADE_DELAY = 0.1f;
    static constexpr float CLAIMED_KOI_FADE_SECONDS = 0.25f;

    // The next idle swim of the pond's shuffle bag: each of "Idle_1" … "Idle_6" once in a run of
    // six draws across every koi of the pond, the bag refilled when empty.
    std::string NextKoiIdle();
    static std::string DrawKoiIdle(std::vector<int>& bag);
    // A new idle for the koi. `initialState`: at once, from a random point of it (a koi that just
    // joined does not swim in step with the others); otherwise after its running idle ended and a
    // rest: c seconds with c < 2 koi in the pond, else a random time between c and 5c; either way
    // round at random. `instantFade`: at once from its start, without the rest, either way round.
    void SetKoiAnimationState(KoiView& koi, bool initialState, bool instantFade = false);

    // BaseView
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(BaseView::Action onComplete) override;
    void SetSortingLayerData(SortingLayerData sortingLayerData, std::string sortingLayerName) override;
    Platform::Engine::Color CloseButtonRippleColor() const override { return {0, 0.4f, 0.46f, 0.1f}; }
    Platform::Engine::Color CloseButtonBackgroundColor() const override { return {0.51f, 0.835f, 0.89f, 0}; }
    Platform::Engine::Color CloseButtonIconColor() const override { return {0.7411765f, 0.9137255f, 1, 1}; }

    // A ripple on the pond: haptic, the callback, the sound and the title sequence again.
    void OnRippleCreated();
    DailyQuestPopupBackgroundView* Pond() const { return _pond; }
    KoiView* PondKoi(int fishId) const;
    const std::vector<KoiView*>& PondKois() const { return _pondKoi; }
    int TotalQuestCount() const { return _totalQuestCount; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::array<DailyQuestProgressView*, 3> dailyQuestProgressViewArray{};
    DailyQuestKoiProgressView* dailyQuestMainProgressView = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* congratulatoryText = nullptr;
    Platform::Engine::Text* progressText = nullptr;
    Platform::Engine::Text* targetProgressText = nullptr;
    Platform::Engine::Text* remainingTimeText = nullptr;
    Platform::Engine::Text* questInfoText = nullptr;
    Platform::Engine::CanvasGroup* popupCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* excludedCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* collectionCanvasGroup = nullptr;
    KoiCollectionButtonView* collectionButtonView = nullptr;
    Platform::Engine::GameObject* koiSection = nullptr;
    // Flies each completed row's tokens into the koi bar before the row reports back.
    DailyQuestPopupViewProgressionAnimationController* progressionAnimationController = nullptr;

protected:
    void OnDestroy() override;

private:
    std::vector<RewardHolderData> BuildRewardDataList(const DailyQuestProgressData& data) const;
    DailyQuestKoiProgressViewModel GetKoiProgressViewModel(const DailyQuestKoiProgressData& data, const FishRuntimeDatum& koi) const;
    void InitializeKoiSection(const DailyQuestKoiProgressData& data, const FishRuntimeDatum& koi);
    void UpdateQuestInfoText(bool instant);
    std::string RemainingTime() const;
    void ShowText(Platform::Engine::Text* text, const std::string& value);
    void RestartHeaderSequence(bool fadeIn);
    // The interface out: the groups, the texts, the koi bar's effects and glow (the fades the calm
    // view and the sub-popups share).
    Platform::Tween::Sequence FadeInterfaceOut();
    DailyQuestPopupAnimationModel PopupAnimationModel() const;
    DailyQuestBackgroundAnimationModel PondAnimationModel() const;
    // Where the rising parts rest, taken from the template's layout before any entrance moves them.
    void TakeRestingPositions();
    // Who may come back in the claim's fade-in: the last collected koi, none in the tutorial.
    std::int32_t NewlyClaimedKoi(bool isFirstKoiTutorial) const;
    void OnKoiAnimationComplete(KoiView& koi);
    // The claim's glow and trail follow the koi (a claimed koi swims its claimed state too).
    void GlowKoi(KoiView& koi, bool isClaimedKoi);
    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(dailyQuestProgressViewArray.size()); }

    GameIconConfig* _gameIconConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    FishSkeletonConfig* _fishSkeletonConfig = nullptr;
    FishConfig* _fishConfig = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    IRemainingTimeText* _remainingTimeText = nullptr;

    const DailyQuestPopupBackgroundView* _pondTemplate = nullptr;
    DailyQuestPopupBackgroundView* _pond = nullptr;
    std::vector<KoiView*> _pondKoi;
    std::vector<int> _koiIdleBag;
    std::function<void(int)> _koiRotationCallback;
    std::shared_ptr<const DailyQuestKoiProgressData> _koiData;
    std::function<void()> _animationStart;
    std::function<void()> _rippleCreated;
    std::function<void(int, std::function<void()>)> _updateMainProgress;
    std::function<void(int, std::function<void()>)> _giftBoxReached;
    LatestQuestData _getLatestQuestData;
    int _totalQuestCount = 0;
    int _completedQuestCount = 0;
    bool _isUnlockedDate = false;
    bool _isCollectionButtonVisible = false;
    DailyQuestServiceState _currentState{};   // Locked
    std::unique_ptr<KoiCollectionButtonController> _collectionButtonController;
    Platform::Tween::Sequence _headerSequence;
    Platform::Tween::Sequence _fadeSequence;
    Platform::Tween::Sequence _infoSequence;
    Platform::Tween::Sequence _pendingFadeIn;
    Platform::Tween::Sequence _claimButtonSequence;
    Platform::Tween::Sequence _bubbleSequence;
    Platform::Tween::Sequence _buttonClaimSequence;
    Platform::Tween::Sequence _openingSequence;
    Platform::Tween::Sequence _pondSequence;
    std::unique_ptr<DailyQuestBackgroundAnimation> _pondAnimation;
    std::array<float, 3> _cardRestingY{};
    float _koiBarRestingY = 0;
    float _infoRestingY = 0;
    float _timerRestingY = 0;
    bool _restingTaken = false;
};

}  // namespace Game
