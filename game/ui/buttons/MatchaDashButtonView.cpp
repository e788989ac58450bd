/*
 * Shows the dash event's progress as a counter or check group and animates the step from the last
 * shown value to the current one. InitializeButton stores a copy of the model and picks the
 * resting look; AnimateProgress then plays the ring and counter together and moves the stored
 * shown value forward. The ring's sequence is held, so a new fill or the button's destruction
 * stops the old one. Colours and intro build on the base class and add the dash parts.
 */
#include "game/ui/buttons/MatchaDashButtonView.h"

#include <string>

#include "game/animations/HolderAnimations.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {

std::string Counter(std::int32_t progress, std::int32_t total) {
    return std::to_string(progress) + "/" + std::to_string(total);
}

// The cast comes before the division because integers would give 0 for 5 / 20 instead of 0.25. A
// total of 0 or less yields 0, which avoids dividing by zero.
float Fraction(std::int32_t progress, std::int32_t total) {
    return total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 0.0f;
}

}  // namespace

// Copies the references only. The stored model, the config and the running fill are left out, so
// ShowedProgress() is 0 on the copy until InitializeButton, and destroying the copy cannot end the
// original's fill. A new child field has to be added here and, if it lies inside the button, in
// RemapReferences.
MatchaDashButtonView::MatchaDashButtonView(const MatchaDashButtonView& other)
    : Cloneable(other),
      IBadgeButton(other),
      progressImage(other.progressImage),
      ProgressImage(other.ProgressImage),
      checkImageCanvasGroup(other.checkImageCanvasGroup),
      checkmarkCanvasGroup(other.checkmarkCanvasGroup),
      checkmarkCircleImage(other.checkmarkCircleImage),
      checkmarkIconImage(other.checkmarkIconImage),
      checkmarkBackgroundImage(other.checkmarkBackgroundImage),
      stageText(other.stageText),
      badgeView(other.badgeView),
      haloVFX(other.haloVFX),
      starsVFX(other.starsVFX) {}

MatchaDashButtonView::~MatchaDashButtonView() { _progressSequence.Kill(); }

void MatchaDashButtonView::InitializeButton(const BaseButtonModel& model) {
    const auto* dash = dynamic_cast<const MatchaDashButtonModel*>(&model);
    // A model of another type changes nothing, not even the button's actions, since the base
    // InitializeButton is not called here.
    if (dash == nullptr) return;
    _model = *dash;
    _vfxConfig = dash->VFXConfig;
    SetButtonActions(WithTouchScale(model));
    // 20 of 20 gives 1 and takes the finished look without the counter; 5 of 20 gives 0.25 and
    // keeps it. A total of 0 counts as unfinished.
    if (dash->TotalProgress > 0 && Fraction(dash->Progress, dash->TotalProgress) >= 1.0f) {
        if (checkImageCanvasGroup != nullptr) checkImageCanvasGroup->SetAlpha(1);
        if (stageText != nullptr) stageText->GetGameObject().SetActive(false);
    } else {
        if (checkImageCanvasGroup != nullptr) checkImageCanvasGroup->SetAlpha(1);
        if (checkmarkIconImage != nullptr) checkmarkIconImage->GetGameObject().SetActive(false);
        if (checkmarkCircleImage != nullptr) {
            // Only the width is reset, to the size that fits the counter; the height stays as laid
            // out.
            if (auto* rect = checkmarkCircleImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>())
                rect->SetSizeDelta({HOLDER_CIRCLE_WIDTH, rect->SizeDelta().y});
        }
        if (stageText != nullptr) {
            stageText->GetGameObject().SetActive(true);
            if (const ColorProvider* colors = ColorProvider::Instance())
                stageText->SetColor(colors->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100));
            // With 3 shown, 5 reached and a total of 20, the text starts at "3/20" and is rolled
            // on to 5. With nothing new it reads "5/20" at once. The stored ShowedProgress is not
            // changed here, only in AnimateProgress.
            if (dash->ShowedProgress < dash->Progress) {
                stageText->SetText(Counter(dash->ShowedProgress, dash->TotalProgress));
                MatchaDashHolderAnimation::AnimateProgressCount({std::to_string(dash->ShowedProgress),
                                                                 std::to_string(dash->Progress),
                                                                 std::to_string(dash->TotalProgress),
                                                                 checkmarkCircleImage, stageText});
            } else {
                stageText->SetText(Counter(dash->Progress, dash->TotalProgress));
            }
        }
    }
    InitializeBadge(*dash);
}

void MatchaDashButtonView::AnimateProgress(std::int32_t showedProgress, std::int32_t currentProgress,
                                           std::int32_t maxProgress, float animDelay, const Action& onComplete) {
    // With nothing new to show, onComplete is not called, so a caller must not wait for it in that
    // case.
    if (showedProgress >= currentProgress) return;
    // Puts the ring back to the old share before the fill: going from 5 to 10 of 20, it starts at
    // 0.25 and the target below is 0.5. This writes progressImage, while the animation is given
    // ProgressImage, a separate field that differs only in case.
    if (progressImage != nullptr) progressImage->SetFillAmount(Fraction(showedProgress, maxProgress));
    MatchaHolderAnimationModel holder;
    holder.parentTransform = selfRectTransform;
    holder.onCompleteAction = onComplete;
    holder.progressImage = ProgressImage;
    holder.delay = animDelay;
    holder.fillAmount = Fraction(currentProgress, maxProgress);
    holder.haloVFX = haloVFX;
    holder.starsVFX = starsVFX;
    holder.iconImage = frontIconImage;
    holder.isCheckmarkEnabled = false;
    holder.checkmarkCanvasGroup = checkmarkCanvasGroup;
    // Stops a fill still under way, so that two sequences do not drive the ring at once and the
    // held handle is the one that runs.
    _progressSequence.Kill();
    _progressSequence = MatchaDashHolderAnimation::AnimateMatchaDashProgress(holder);
    MatchaDashHolderAnimation::AnimateProgressCount({std::to_string(showedProgress), std::to_string(currentProgress),
                                                     std::to_string(maxProgress), checkmarkCircleImage, stageText});
    // Taken as shown once the animation has started, not when it ends, so ShowedProgress() already
    // gives the new value during the fill.
    if (_model) _model->ShowedProgress = currentProgress;
}

void MatchaDashButtonView::SetColors(const DoubleIconButtonColorData& colors) {
    // The base goes first because the background and both icons are coloured again below, and the
    // dash colours must win. Colour data of another type stops after the base's part.
    BaseDoubleIconButtonView::SetColors(colors);
    const auto* dash = dynamic_cast<const MatchaDashButtonColorData*>(&colors);
    if (dash == nullptr) return;
    if (progressImage != nullptr) progressImage->SetColor(dash->ProgressStrokeColor);
    if (backgroundImage != nullptr) backgroundImage->SetColor(dash->InnerCircleColor);
    if (backIconImage != nullptr) backIconImage->SetColor(dash->StrokeColor);
    if (checkmarkIconImage != nullptr) checkmarkIconImage->SetColor(dash->CheckmarkIconColor);
    if (checkmarkCircleImage != nullptr) checkmarkCircleImage->SetColor(dash->CheckmarkCircleColor);
    if (frontIconImage != nullptr) frontIconImage->SetColor(dash->IconColor);
}

void MatchaDashButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                              BackgroundAnimationService* backgroundAnimationService,
                                              const Action& onStartCallback, const Action& popoverCallback,
                                              const Action& buttonIntroSound) {
    PlayIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback, popoverCallback, buttonIntroSound,
              false);
    // Only a badge that is already showing is animated; a hidden one stays hidden.
    if (badgeView != nullptr && badgeView->GetGameObject().ActiveSelf()) badgeView->AnimateButtonBadge();
}

void MatchaDashButtonView::SetTutorial() { GetGameObject().SetActive(true); }

void MatchaDashButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(progressImage);
    map.Remap(ProgressImage);
    map.Remap(checkImageCanvasGroup);
    map.Remap(checkmarkCanvasGroup);
    map.Remap(checkmarkCircleImage);
    map.Remap(checkmarkIconImage);
    map.Remap(checkmarkBackgroundImage);
    map.Remap(stageText);
    map.Remap(badgeView);
}

}  // namespace Game
