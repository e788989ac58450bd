/*
 * Shows a progress ring with a counter or a checkmark and moves it from the previous state to the
 * current one. InitializeButton stores the model and draws the starting state; AnimateProgress
 * works from that stored model, so it does nothing until a KintsugiButtonModel has been given.
 * Progress within one stage goes to the holder animation, while a passed stage runs StageAdvance's
 * own sequence.
 */
#include "game/ui/buttons/KintsugiButtonView.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/HolderAnimations.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace Tween = Platform::Tween;

void KintsugiButtonView::InitializeButton(const BaseButtonModel& model) {
    const auto* kintsugi = dynamic_cast<const KintsugiButtonModel*>(&model);
    if (kintsugi != nullptr) {
        _model = *kintsugi;
        _vfxConfig = kintsugi->VFXConfig;
    }
    SetButtonActions(WithTouchScale(model));
    // A model of another type, or an active tutorial, ends here with the button wired but counter,
    // checkmark and badge untouched.
    if (kintsugi == nullptr || kintsugi->IsTutorialActive) return;
    if (kintsugi->Status == KintsugiStatus::Completed) {
        // A completed model with progress still to animate shows the old counter first: going from
        // 3 to 5 of 5 starts at 3. The checkmark appears at once only when nothing advanced.
        const bool advanced = kintsugi->PreviousStageIndex < kintsugi->CurrentStageIndex ||
                              kintsugi->PreviousProgress < kintsugi->CurrentProgress;
        if (advanced) CounterForm(Counter(kintsugi->PreviousProgress, kintsugi->PreviousTargetProgress));
        else CheckmarkForm();
    } else if (kintsugi->Status == KintsugiStatus::InProgress) {
        InProgressHolder(*kintsugi);
    }
    InitializeBadge(*kintsugi);
    if (kintsugi->IsBadgeActive) {
        if (buttonBadgeView != nullptr) buttonBadgeView->AnimateButtonBadge();
        Lanmere::Tandrel::Tools::SafeInvoke(kintsugi->OnNewKintsugiAvailableSoundAction);
    }
}

void KintsugiButtonView::AnimateProgress(float animDelay, const Action& onComplete) {
    if (!_model) return;
    const KintsugiButtonModel& model = *_model;
    // Set before the branches because StageAdvance settles its ring on this value.
    _currentFillAmount = Fraction(model.CurrentProgress, model.TargetProgress);
    const bool checkmark = model.Status == KintsugiStatus::Completed;
    if (model.PreviousStageIndex < model.CurrentStageIndex) {
        StageAdvance(animDelay, onComplete);
    } else if (model.PreviousProgress >= model.CurrentProgress) {
        // Nothing gained: the ring takes its place at once, no sequence starts and onComplete is
        // not called.
        SetFill(_currentFillAmount);
    } else {
        SetFill(Fraction(model.PreviousProgress, model.TargetProgress));
        _progressSequence = HolderProgress(_currentFillAmount, animDelay, checkmark, onComplete);
    }
}

void KintsugiButtonView::StageAdvance(float animDelay, const Action& onComplete) {
    const KintsugiButtonModel& model = *_model;
    const bool checkmark = model.Status == KintsugiStatus::Completed;
    // The old progress belongs to the old target: 4 of 5 starts the ring at 0.8 even when the new
    // stage asks for 8. An old target below 1 cannot serve as divisor, so the current one stands
    // in.
    const std::int32_t divisor = model.PreviousTargetProgress >= 1 ? model.PreviousTargetProgress : model.TargetProgress;
    SetFill(Fraction(model.PreviousProgress, divisor));
    const Platform::Engine::ObjectRef<Platform::Engine::Image> ring(ProgressImage);
    auto fillTo = [ring](float fill, float seconds) {
        return Tween::To<float>([ring] { return ring ? ring.Get()->FillAmount() : 0.0f; },
                                [ring](const float& value) {
                                    if (ring) ring.Get()->SetFillAmount(value);
                                },
                                fill, seconds);
    };
    const Platform::Engine::ObjectRef<KintsugiButtonView> alive(this);
    // Built now and copied into the callback, so a model stored while the sequence runs does not
    // change the text.
    const std::string counter = Counter(model.CurrentProgress, model.TargetProgress);
    _progressSequence = Tween::NewSequence();
    _progressSequence.AppendInterval(animDelay);
    _progressSequence.Append(fillTo(1.0f, STAGE_FILL_SECONDS));
    _progressSequence.AppendInterval(STAGE_WAIT_SECONDS);
    // Runs while the ring is full, so the label changes between the two stages and onComplete
    // fires before the last fill, not after it. If the view is gone, onComplete is skipped too.
    _progressSequence.AppendCallback([alive, checkmark, counter, onComplete] {
        KintsugiButtonView* view = alive.Get();
        if (view == nullptr) return;
        if (checkmark) {
            if (view->stageText != nullptr) view->stageText->GetGameObject().SetActive(false);
            if (view->checkmarkIconImage != nullptr) view->checkmarkIconImage->GetGameObject().SetActive(true);
            HolderAnimations::AnimateCheck(view->checkmarkCanvasGroup);
        } else if (view->stageText != nullptr) {
            view->stageText->SetText(counter);
        }
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
    });
    // A new stage at 2 of 8 takes the ring from full to 0.25; a completed one stays at 1.
    _progressSequence.Append(fillTo(checkmark ? 1.0f : _currentFillAmount, STAGE_SETTLE_SECONDS));
}

Platform::Tween::Sequence KintsugiButtonView::HolderProgress(float fillAmount, float delay, bool checkmark,
                                                             const Action& onComplete) {
    return KintsugiHolderAnimation::AnimateKintsugiProgress(HolderProgressModel(fillAmount, delay, checkmark, onComplete));
}

void KintsugiButtonView::HolderCount(const std::string& from, const std::string& to, const std::string& target) {
    KintsugiHolderAnimation::AnimateProgressCount(HolderCountModel(from, to, target));
}

}  // namespace Game
