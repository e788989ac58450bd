#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/popups/BasePopupView.h"
#include "platform/tween/Sequence.h"

namespace Game {

class KintsugiPopupBackgroundView;
struct CompoundTrack;
struct KintsugiPopupModel;
enum class StagedEventState;
using KintsugiState = StagedEventState;   // the vase event's name for it (KintsugiService.h)

// The vase-repair popup's view as its controller sees it: it shows, the controller decides.
class IKintsugiPopupView : public BasePopupView {
public:
    using Action = std::function<void()>;
    using BasePopupView::AnimatePopupOpening;   // the base's opening with a fade-out time

    virtual void InitializeView(const KintsugiPopupModel& model, KintsugiState state, Action progressAnimationComplete) = 0;
    virtual void SetTexts(const std::string& header, const std::string& timer, const std::string& description,
                          const std::string& stageHeader) = 0;
    virtual void FadeUIElements(bool fadeIn, float duration, Action onComplete, float delay) = 0;
    virtual void HideProgressCard(Action onComplete) = 0;
    virtual void UpdateProgressCard(std::int32_t target, std::int32_t reward) = 0;
    // The vase scene's template, and the controller's instance of it.
    virtual const KintsugiPopupBackgroundView* BackgroundTemplate() const = 0;
    virtual void SetInstantiatedKintsugiPopupBackgroundView(KintsugiPopupBackgroundView* view) = 0;
    virtual void OnSlideContentClosed() = 0;
    virtual void SetTapButtonInteractable(bool on) = 0;
    virtual Platform::Tween::Sequence AfterClaimPopupOpeningAnimation(bool showProgress) = 0;
    virtual void OnKintsugiCompleted() = 0;
    virtual void AnimateIntroPopupOpening() = 0;
    virtual void AnimatePopupOpening() = 0;
    virtual void AnimateOpeningForKintsugiIntro() = 0;
    virtual void PrepareNewProgressCard(std::int32_t target, std::int32_t reward) = 0;
    virtual void SaveOrShareImage(bool justSave) = 0;
    virtual void SetCompleteDescriptionText(const std::string& text) = 0;
    virtual std::shared_ptr<CompoundTrack> AmbientTrack() const = 0;
    // The popup base has just shown the close button: the view hides it again, or its icon, where
    // its screen keeps it hidden (a stage claim, the completed screen's opening).
    virtual void ReapplyCloseButton() = 0;

protected:
    IKintsugiPopupView() = default;
    IKintsugiPopupView(const IKintsugiPopupView& other) = default;
};

}  // namespace Game
