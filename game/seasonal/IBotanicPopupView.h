#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/popups/BasePopupView.h"
#include "platform/tween/Sequence.h"

namespace Game {

class BotanicPopupBackgroundView;
struct BotanicPopupModel;
struct CompoundTrack;
enum class StagedEventState;

// The plant-growing popup's view as its controller sees it: it shows, the controller decides.
class IBotanicPopupView : public BasePopupView {
public:
    using Action = std::function<void()>;
    using BasePopupView::AnimatePopupOpening;   // the base's opening with a fade-out time

    virtual void InitializeView(const BotanicPopupModel& model, StagedEventState state, Action onProgressAnimationComplete) = 0;
    virtual void SetTexts(const std::string& header, const std::string& timer, const std::string& bottomDescription,
                          const std::string& progressHeader) = 0;
    virtual void FadeUIElements(bool fadeIn, float duration, Action onComplete, float delay) = 0;
    virtual void HideProgressCard(Action onComplete) = 0;
    virtual void UpdateProgressCard(std::int32_t targetProgress, std::int32_t reward) = 0;
    virtual void PrepareNewProgressCard(std::int32_t targetProgress, std::int32_t reward) = 0;
    // The plant scene's template, and the controller's instance of it.
    virtual const BotanicPopupBackgroundView* BackgroundTemplate() const = 0;
    virtual void SetInstantiatedBotanicPopupBackgroundView(BotanicPopupBackgroundView* view) = 0;
    virtual void OnSlideContentClosed() = 0;
    virtual void SetTapButtonInteractable(bool isInteractable) = 0;
    virtual Platform::Tween::Sequence AfterClaimPopupOpeningAnimation(bool shouldShowProgress) = 0;
    virtual void OnBotanicCompleted() = 0;
    virtual void AnimateIntroPopupOpening() = 0;
    virtual void AnimatePopupOpening() = 0;
    virtual void SaveOrShareImage(bool justSave) = 0;
    virtual void SetCompleteDescriptionText(const std::string& description) = 0;
    virtual void OnHoldStarted() = 0;
    virtual void OnHoldCanceled() = 0;
    virtual void OnHoldInterrupted() = 0;
    virtual void UpdateFillImage(float fillAmount) = 0;
    virtual void OnHoldCompleted(Action onGrowthComplete, bool isSkip) = 0;
    virtual void SetWaterHoldFillAmount(float fillAmount) = 0;
    virtual void IntroHoldFinished() = 0;
    virtual void IntroBeginGrowthAnimation() = 0;
    virtual void IntroSkipToPopup() = 0;
    virtual void SetPlantInitialStage(std::int32_t stageIndex) = 0;
    virtual void PotVfxVisibility(bool visible) = 0;
    // The popup's ambience, played under its theme while it is open.
    virtual std::shared_ptr<CompoundTrack> AmbientTrack() const = 0;
    // The popup base has just shown the close button: the view hides it again, or its icon, where
    // its screen keeps it hidden (a stage claim, the intro, the completed screen's opening).
    virtual void ReapplyCloseButton() = 0;

protected:
    IBotanicPopupView() = default;
    IBotanicPopupView(const IBotanicPopupView& other) = default;
};

}  // namespace Game
