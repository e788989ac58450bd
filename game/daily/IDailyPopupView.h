#pragma once

#include <string>

#include "game/ui/popups/BasePopupView.h"
#include "platform/tween/Sequence.h"

namespace Game {

struct BaseButtonModel;
struct DailyPopupModel;
struct DailyPopupTextModel;
struct LevelDifficultyBadgeModel;
struct PlayButtonBadgeColorModel;

// The daily popup's view as its controller sees it.
class IDailyPopupView : public BasePopupView {
public:
    virtual void InitializeView(const DailyPopupModel& model) = 0;
    virtual void InitializeTexts(const DailyPopupTextModel& model) = 0;
    virtual void SetPlayButton(const BaseButtonModel& buttonModel, const LevelDifficultyBadgeModel& badgeModel,
                               const PlayButtonBadgeColorModel& badgeColorModel) = 0;
    virtual void SetCollectionButton(const BaseButtonModel& buttonModel, const PlayButtonBadgeColorModel& badgeColorModel) = 0;
    virtual void SetBackButton(const BaseButtonModel& buttonModel) = 0;
    // Fades the popup to alpha over 0.2 s, then calls onComplete; at 0 the view's object goes off.
    virtual void FadePopup(float alpha, Action onComplete) = 0;
    virtual void EnableCollectionButton() = 0;
    virtual void AnimateCardClaim(Action claimOrbSound, Action cardAppearSound) = 0;
    virtual Platform::Tween::Sequence AnimateCardCollect() = 0;
    virtual void SetProgressForce(const std::string& text, float fillAmount) = 0;
    virtual void SetWarningImageState(bool active) = 0;
    // Destroys the newest owl figure of the view's pool (nothing when the pool is empty).
    virtual void ManageOwlPool() = 0;
    virtual void AnimateProgressAfterClaim(float fillAmount, int currentProgress, int targetProgress,
                                           const std::string& subtitle) = 0;
    virtual void SetButtonStatus(bool enabled) = 0;
    virtual void SetCanvasGroupsAfterCardClaim() = 0;
    virtual void EnableBackButton() = 0;

protected:
    IDailyPopupView() = default;
    IDailyPopupView(const IDailyPopupView& other) = default;
};

}  // namespace Game
