/*
 * Draws an event button with a progress ring, a small holder that shows either a counter or a
 * checkmark, and a badge. InProgressHolder picks the counter text from the stage's progress and
 * starts a count only when the value has changed. HolderProgressModel and HolderCountModel only
 * gather the view's parts for the holder animations and play nothing themselves. _progressSequence
 * holds the running animation, and a click completes it and sets the ring to _currentFillAmount.
 */
#include "game/ui/buttons/BaseEventProgressButtonView.h"

#include "game/animations/HolderAnimations.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

// Takes over the part references but not _progressSequence, so a copy does not share the source's
// running animation. The references point at the source's parts until RemapReferences runs.
BaseEventProgressButtonView::BaseEventProgressButtonView(const BaseEventProgressButtonView& other)
    : BaseDoubleIconButtonView(other),
      IBadgeButton(other),
      ProgressImage(other.ProgressImage),
      checkmarkCanvasGroup(other.checkmarkCanvasGroup),
      checkmarkIconImage(other.checkmarkIconImage),
      checkmarkBackgroundImage(other.checkmarkBackgroundImage),
      stageText(other.stageText),
      buttonBadgeView(other.buttonBadgeView) {}

// Stops the sequence so that none of its steps run on a destroyed view.
BaseEventProgressButtonView::~BaseEventProgressButtonView() { _progressSequence.Kill(); }

std::string BaseEventProgressButtonView::Counter(std::int32_t progress, std::int32_t target) {
    return std::to_string(progress) + "/" + std::to_string(target);
}

// 2 of 5 gives 0.4. A target of 0 or less gives 0 and avoids the division; the result is not
// clamped, so 6 of 5 gives 1.2.
float BaseEventProgressButtonView::Fraction(std::int32_t progress, std::int32_t target) {
    return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f;
}

void BaseEventProgressButtonView::SetFill(float fill) {
    if (ProgressImage != nullptr) ProgressImage->SetFillAmount(fill);
}

void BaseEventProgressButtonView::CounterForm(const std::string& text) {
    if (checkmarkCanvasGroup != nullptr) checkmarkCanvasGroup->SetAlpha(1);
    if (checkmarkIconImage != nullptr) checkmarkIconImage->GetGameObject().SetActive(false);
    if (checkmarkBackgroundImage != nullptr) {
        // Only the width is reset, to that of a circle; the height stays as it was laid out.
        if (auto* rect = checkmarkBackgroundImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>())
            rect->SetSizeDelta({HOLDER_CIRCLE_WIDTH, rect->SizeDelta().y});
    }
    if (stageText == nullptr) return;
    stageText->GetGameObject().SetActive(true);
    // Without a colour provider the text keeps its present colour and is still set.
    if (const ColorProvider* colors = ColorProvider::Instance())
        stageText->SetColor(colors->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100));
    stageText->SetText(text);
}

void BaseEventProgressButtonView::CheckmarkForm() {
    if (checkmarkCanvasGroup != nullptr) checkmarkCanvasGroup->SetAlpha(1);
    // The text is hidden before the check animation starts, so that counter and checkmark do not
    // show together.
    if (stageText != nullptr) stageText->GetGameObject().SetActive(false);
    HolderAnimations::AnimateCheck(checkmarkCanvasGroup);
}

void BaseEventProgressButtonView::InProgressHolder(const EventStageProgress& progress) {
    // A stage just passed shows its own full count first: a previous target of 3 reads "3/3". This
    // case is tested first, so it wins even when the current progress has changed as well.
    if (progress.ShouldShowHolderBadge && progress.PreviousTargetProgress > 0) {
        CounterForm(Counter(progress.PreviousTargetProgress, progress.PreviousTargetProgress));
    } else if (progress.CurrentProgress == progress.PreviousProgress) {
        CounterForm(Counter(progress.CurrentProgress, progress.TargetProgress));
    } else {
        // Starts from the old value so that the count has something to run from: going from 2 to 4
        // with a target of 5, the text reads "2/5" and HolderCount is given "2", "4" and "5".
        CounterForm(Counter(progress.PreviousProgress, progress.TargetProgress));
        HolderCount(std::to_string(progress.PreviousProgress), std::to_string(progress.CurrentProgress),
                    std::to_string(progress.TargetProgress));
    }
}

HolderProgressAnimationModel BaseEventProgressButtonView::HolderProgressModel(float fillAmount, float delay, bool checkmark,
                                                                              const Action& onComplete) const {
    HolderProgressAnimationModel holder;
    holder.parentTransform = selfRectTransform;
    holder.onCompleteAction = onComplete;
    holder.progressImage = ProgressImage;
    holder.delay = delay;
    holder.fillAmount = fillAmount;
    // Both effects stay null when no VFX config has been set on the view.
    holder.haloVFX = _vfxConfig != nullptr ? _vfxConfig->holderHighlightHaloVFX : nullptr;
    holder.starsVFX = _vfxConfig != nullptr ? _vfxConfig->holderHighligtStarsVFX : nullptr;
    holder.iconImage = frontIconImage;
    holder.isCheckmarkEnabled = checkmark;
    holder.checkmarkCanvasGroup = checkmarkCanvasGroup;
    return holder;
}

HolderProgressCountAnimationModel BaseEventProgressButtonView::HolderCountModel(const std::string& from, const std::string& to,
                                                                                const std::string& target) const {
    // Filled by position, so the order here has to follow the order of the struct's fields.
    return HolderProgressCountAnimationModel{from, to, target, checkmarkBackgroundImage, stageText};
}

void BaseEventProgressButtonView::SetColors(const DoubleIconButtonColorData& colors) {
    // The base paints first, and for ring colours the lines below paint the background and both
    // icons again, so the ring's values win. The alpha kept for the intro still comes from
    // BackgroundColor, not from InnerCircleColor.
    BaseDoubleIconButtonView::SetColors(colors);
    const auto* ring = dynamic_cast<const DailyLevelButtonColorData*>(&colors);
    // Plain two-icon colours end here, leaving the ring and checkmark in the colours they have.
    if (ring == nullptr) return;
    if (ProgressImage != nullptr) ProgressImage->SetColor(ring->ProgressStrokeColor);
    if (backgroundImage != nullptr) backgroundImage->SetColor(ring->InnerCircleColor);
    if (backIconImage != nullptr) backIconImage->SetColor(ring->StrokeColor);
    if (checkmarkIconImage != nullptr) checkmarkIconImage->SetColor(ring->CheckmarkIconColor);
    if (checkmarkBackgroundImage != nullptr) checkmarkBackgroundImage->SetColor(ring->CheckmarkCircleColor);
    if (frontIconImage != nullptr) frontIconImage->SetColor(ring->IconColor);
}

void BaseEventProgressButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                                     BackgroundAnimationService* backgroundAnimationService,
                                                     const Action& onStartCallback, const Action& popoverCallback,
                                                     const Action& buttonIntroSound) {
    PlayIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback, popoverCallback, buttonIntroSound,
              false);
    // The badge gets its data before it is shown and animated; without a badge model it appears
    // with what it already holds.
    if (const BaseBadgeButtonModel* model = BadgeModel()) SetBadgeView(model->BadgeViewData);
    SetBadgeActive(true);
    if (buttonBadgeView != nullptr) buttonBadgeView->AnimateButtonBadge();
}

void BaseEventProgressButtonView::OnButtonClicked() {
    _introAnimation.ClearActivePulse();
    _progressSequence.Complete();
    // Comes after Complete so that the ring ends on the current fill, whatever value the finished
    // sequence left in it.
    SetFill(_currentFillAmount);
}

void BaseEventProgressButtonView::SetTutorial() { GetGameObject().SetActive(true); }

void BaseEventProgressButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The base maps the background and icon references; the lines below cover only the parts this
    // class adds.
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(ProgressImage);
    map.Remap(checkmarkCanvasGroup);
    map.Remap(checkmarkIconImage);
    map.Remap(checkmarkBackgroundImage);
    map.Remap(stageText);
    map.Remap(buttonBadgeView);
}

}  // namespace Game
