#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/quest/DailyQuestProgressData.h"
#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class Canvas;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class DailyQuestPopupBackgroundView;
class KoiBubbleVFXController;
struct AnimationConfig;
struct DailyQuestKoiProgressData;
struct DailyQuestOrbAnimationModel;
struct DailyQuestPopupModel;
struct FishRuntimeDatum;
struct KoiCollectionButtonViewModel;
struct VFXConfig;
enum class DailyQuestServiceState : std::int32_t;

// The daily quest popup's view as its controller sees it: the rows, the koi bar, the texts, the
// koi button, the fades around sub-popups and serenity, and the pond with its koi.
class IDailyQuestPopupView : public BasePopupView {
public:
    using Callback = std::function<void()>;
    using LatestQuestData = std::function<std::optional<DailyQuestProgressData>(int row)>;

    virtual void Initialize(const DailyQuestPopupModel& model) = 0;
    virtual void CompleteNext(int row, const DailyQuestProgressData& data) = 0;
    virtual void StartCompleteAnimations(int row, float delay) = 0;
    virtual float GetOpeningDuration() const = 0;
    // The pond's template, which the controller copies once.
    virtual const DailyQuestPopupBackgroundView* DailyQuestPopupBackgroundViewTemplate() const = 0;
    // The koi bar's bubble (none before the bar has a koi), the koi button's rect, the view's own
    // rect and the canvas above the view, for the koi popups that borrow them.
    virtual KoiBubbleVFXController* BubbleVFX() const = 0;
    virtual Platform::Engine::RectTransform* CollectionButtonRectTransform() const = 0;
    virtual Platform::Engine::RectTransform* SelfTransform() const = 0;
    virtual Platform::Engine::Canvas* SelfCanvas() const = 0;
    virtual void SetFinalState(int row, const DailyQuestProgressData& data) = 0;
    virtual void FadeFade() = 0;
    virtual void SetCloseButtonActive(bool active) = 0;
    virtual void AddCloseButtonAction(Callback action) = 0;
    virtual void UpdateMainQuestProgressView(int from, int to, int remaining, Callback onComplete) = 0;
    virtual void AccumulateMainProgressTokens(int tokens) = 0;
    virtual void OnLastMainProgressMade() = 0;
    // The interface back; the koi of the pond's selection swim again. A koi whose index in the
    // selection is flagged in `newSwimKoi` starts a new swim at once and glows (not as a claim).
    virtual void FadeInAllUIElements(const std::vector<bool>& newSwimKoi = {}) = 0;
    // The interface back after a koi claim: the panel after `addToPondDelay` (3.25 s in the first-koi
    // tutorial), the koi button 0.2 s after it, the claimed koi fading into the pond with its glow.
    virtual void FadeInAllUIElementsClaim(bool isFirstKoiTutorial, float addToPondDelay) = 0;
    virtual void KoiClaimFadeOutAllUIElements() = 0;
    virtual void FadeOutAllUIElements(bool hasFastForward) = 0;
    virtual void SetQuestViewState(bool state) = 0;
    virtual void TurnOffBarVFXObject() = 0;
    virtual void StartInitialAnimations(int row, float delay) = 0;
    virtual void SetInstantiatedDailyQuestPopupBackgroundView(DailyQuestPopupBackgroundView* pond) = 0;
    virtual void SpawnKoi(int fishId, const std::string& skinName, bool show) = 0;
    virtual void AddKoiToPondWithAnimation(int fishId, const std::string& skinName) = 0;
    // Passed on to the koi bar.
    virtual void IntroductionPopupClosed() = 0;
    virtual void ClaimPopupClosed() = 0;
    virtual void UpdateCollectionButtonState(const KoiCollectionButtonViewModel& model) = 0;
    virtual void PlayFirstKoiMovementAnimTutorial() = 0;
    // Fills the model's view parts (the bubble, the view's rect, the koi button as the target) and
    // plays the bubble's close after the model's start delay; the model's completion runs after it.
    virtual void CloseClaimStateAfterKoiClaim(DailyQuestOrbAnimationModel model) = 0;
    // Shows the koi button and plays its intro; `sound` plays at its start.
    virtual void ShowCollectionButtonWithIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig, Callback onStart,
                                               Callback onComplete, Callback sound) = 0;
    virtual void ShowCollectionButtonBadge() = 0;
    virtual void HideCollectionButtonBadge() = 0;
    virtual void SetCollectionButtonInteractable(bool interactable) = 0;
    virtual void FastForwardAllProgressViews(const LatestQuestData& getLatest) = 0;
    virtual void OnAllCardAnimationsComplete() = 0;
    // The koi section for `state`: hidden outside Introduction … TimedCollection, else shown and,
    // with a koi and its bar's data, filled afresh.
    virtual void RefreshProgressSection(DailyQuestServiceState state, const DailyQuestKoiProgressData* data,
                                        const FishRuntimeDatum* koi) = 0;
    virtual void MarkGiftBoxStepsClaimed(const std::vector<int>& steps) = 0;
    // For a row index 0..2 only: the row's exhausted state with its refresh button.
    virtual void SetRowRefreshState(int row, Callback onRefresh, bool animated) = 0;
    // For a row index 0..2 only: the row reset to the refilled quest.
    virtual void RefreshRowAfterAd(int row, const DailyQuestProgressData& data) = 0;
    // The pond koi of `oldFishId` fades out over 0.5 s, turns into `newFishId` with `newSkin` and
    // fades back in; without such a koi `onComplete` runs at once.
    virtual void SwapKoi(int oldFishId, int newFishId, const std::string& newSkin, Callback onComplete) = 0;
    // Called with a pond koi's fish id each time that koi ends an idle swim.
    virtual void SetKoiRotationCallback(std::function<void(int fishId)> callback) = 0;
    virtual void ClearKoiRotationCallback() = 0;
    // The koi button's count rolls from one koi less to the collected count, with its glow.
    virtual void KoiCollectionButtonClaimedAnimation() = 0;
    // Every row's background: the all-done one or the default one.
    virtual void SetAllCompletedBackgrounds(bool animated) = 0;
    virtual void SetDefaultBackgrounds(bool animated) = 0;

protected:
    IDailyQuestPopupView() = default;
    IDailyQuestPopupView(const IDailyQuestPopupView& other) = default;
};

}  // namespace Game
