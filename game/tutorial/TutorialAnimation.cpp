/*
 * Builds the tween sequences that bring in tutorial bubbles, buttons and orbs from a model whose
 * parts may be null. The building methods store their model first, because the start callbacks run
 * later and read it back through tutorialModel(). The shuffle and extra-word timelines nest these
 * shared steps after a fade panel. Several callbacks capture this, so the animation object has to
 * outlive the sequences it returns.
 */
#include "game/tutorial/TutorialAnimation.h"

#include <vector>

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/PulseHelper.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;

// Null when no model is stored or the stored one is of another type, so callers check the result.
TutorialAnimationModel* TutorialAnimation::tutorialModel() const { return dynamic_cast<TutorialAnimationModel*>(_model.get()); }

Tween::Sequence TutorialAnimation::AnimateTutorialBubbleAppear(std::shared_ptr<TutorialAnimationModel> model, bool isReversed) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* bubble = model->tutorialBubbleRt;
    // Runs while the sequence is being built, not when it plays, so inside a longer timeline the
    // bubble's object is active before its turn.
    if (bubble != nullptr) bubble->GetGameObject().SetActive(true);
    sequence.AppendCallback([this] { TutorialBubbleAnimationOnStartCallback(true); });
    if (bubble != nullptr) {
        // The resting place is read at build time, so the bubble must already be laid out. With a
        // place of 100, the plain entrance starts at 92 and rises, and the reversed one starts at
        // 108 and drops.
        const float place = bubble->AnchoredPosition().y;
        const float from = place + (isReversed ? BUBBLE_MOVE_DISTANCE : -BUBBLE_MOVE_DISTANCE);
        const AnimationPreset& preset = model->tutorialBubbleMoveInPreset;
        auto move = PT::AnchoredY(bubble, place, preset.duration).From(from);
        // A curve needs at least two keys to describe a movement; with fewer, the preset's named
        // ease is used.
        if (preset.curve.Length() >= 2) {
            move.SetEase(preset.curve.AsEase());
        } else {
            move.SetEase(preset.ease);
        }
        sequence.Join(move);
    }
    const std::vector<Graphic*> parts{model->tutorialBubbleBodyBg, model->tutorialBubbleArrowImage, model->tutorialText,
                                      model->tutorialBubbleButtonText, model->tutorialBubbleButtonBg};
    for (Graphic* part : parts) {
        if (part == nullptr) continue;
        sequence.Join(PT::GraphicAlphaFrom(part, 0, BUBBLE_FADE_DURATION).SetEase(Tween::Ease::Linear));
    }
    return sequence;
}

Tween::Sequence TutorialAnimation::AnimateTutorialButtonReveal(std::shared_ptr<TutorialAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    // Checked references, because the button may be destroyed between building the sequence and
    // running its callbacks.
    ObjectRef<RectTransform> button(model->tutorialButtonRt);
    ObjectRef<Platform::Engine::Image> image(model->tutorialButtonImage);
    sequence.AppendCallback([button, image] {
        if (button) button->GetGameObject().SetActive(true);
        if (image) image->GetGameObject().SetActive(true);
    });
    sequence.AppendCallback([button] {
        if (!button) return;
        button->SetLocalScale({0, 0, 0});
        // This tween is created when the callback runs and is not added to the sequence, so its
        // 0.6 s do not count towards the sequence's length. The 0.3 s fade below sets that length.
        PT::UniformScale(button.Get(), 1, BUTTON_SCALE_DURATION);
    });
    sequence.Join(PT::GraphicAlpha(model->tutorialButtonImage, 1, BUTTON_FADE_DURATION));
    return sequence;
}

void TutorialAnimation::AnimateTutorialButtonPulse(const std::shared_ptr<TutorialAnimationModel>& model) {
    if (model->tutorialButtonRt == nullptr) return;
    // The effect is made even when the model has no registry or key action; it is then left
    // unregistered.
    RectTransform* pulse = InstantiateOneShotVFXObject(model->tutorialButtonPulseParticle, &model->tutorialButtonRt->GetGameObject());
    if (model->pulseHelper != nullptr && model->tutorialNameKeyAction) {
        model->pulseHelper->AddPulseObject(model->tutorialNameKeyAction(), pulse);
    }
}

Tween::Sequence TutorialAnimation::AnimateOrbIdle(OrbVFXController* orb, float timeScale) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* self = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    GameObject* child = self != nullptr && self->GetGameObject().ChildCount() > 0 ? self->GetGameObject().Children().front() : nullptr;
    RectTransform* bobbing = child != nullptr ? child->GetRectTransform() : nullptr;
    // Without an orb or a first child to move, the caller gets an empty sequence, not a null one.
    if (bobbing == nullptr) return sequence;
    // The bob is centred on the height at this moment, so a call made in the middle of a bob would
    // shift the centre.
    const float start = bobbing->LocalPosition().y;
    sequence.Append(PT::LocalY(bobbing, start - ORB_IDLE_DISTANCE, ORB_IDLE_LEG).SetEase(Tween::Ease::InOutSine));
    sequence.Append(PT::LocalY(bobbing, start + ORB_IDLE_DISTANCE, ORB_IDLE_LEG).SetEase(Tween::Ease::InOutSine));
    // Yoyo plays the two legs backwards on each second pass. From a start of 10 the child goes to
    // 4, 16, back to 4 and then 10, so the motion has no jump where it repeats.
    sequence.SetLoops(-1, Tween::LoopType::Yoyo);
    if (timeScale > 0) sequence.SetTimeScale(timeScale);
    return sequence;
}

void TutorialAnimation::TutorialButtonRevealOnStartCallback(bool pivotIsNotCentered, bool setAlphaToZero) {
    OnStartCallback();
    TutorialAnimationModel* model = tutorialModel();
    if (model == nullptr) return;
    // A centred pivot lets the button scale from its middle.
    if (pivotIsNotCentered && model->tutorialButtonRt != nullptr) SetPivotPreservePosition(model->tutorialButtonRt, {0.5f, 0.5f});
    if (!setAlphaToZero) return;
    SetImageAlpha(model->tutorialButtonImage, 0);
    if (model->tutorialIconImage != nullptr) SetImageAlpha(model->tutorialIconImage, 0);
}

void TutorialAnimation::TutorialBubbleAnimationOnStartCallback(bool setAlphaToZero) {
    OnStartCallback();
    TutorialAnimationModel* model = tutorialModel();
    if (model == nullptr || !setAlphaToZero) return;
    // The bubble's texts are not reset here; their own fade tweens start them from 0.
    SetImageAlpha(model->tutorialBubbleBodyBg, 0);
    SetImageAlpha(model->tutorialBubbleArrowImage, 0);
    SetImageAlpha(model->tutorialBubbleButtonBg, 0);
}

Tween::Sequence ShuffleTutorialAnimation::AnimateShuffleTutorial(std::shared_ptr<ShuffleTutorialAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    // Hides the button before the pause, so that the later fade to alpha 1 has something to
    // reveal.
    sequence.AppendCallback([this] { TutorialButtonRevealOnStartCallback(false, true); });
    sequence.AppendInterval(START_PAUSE);
    sequence.Append(AnimateFadePanelIn(model, Tween::Ease::Linear));
    Tween::Sequence reveal = AnimateTutorialButtonReveal(model);
    SetModel(model);
    reveal.OnComplete([model] { SafeRun(model->canvasOverrideSortingAction); });
    sequence.Append(reveal);
    // The subtraction gives the time the reveal starts. With a fade panel of 0.4 s, the total is
    // 0.2 + 0.4 + 0.3 = 0.9, the reveal starts at 0.6 and this callback lands at 0.9.
    sequence.InsertCallback(sequence.Duration() - reveal.Duration() + TEXT_AFTER_REVEAL, [this, model] {
        SafeRun(model->animateTextAction);
        AnimateTutorialButtonPulse(model);
    });
    return sequence;
}

Tween::Sequence ExtraWordsTutorialAnimation::AnimateExtraWordsTutorialAnimation(
    std::shared_ptr<ExtraWordsTutorialAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([model] { SafeRun(model->onStartCallback); });
    sequence.Append(AnimateFadePanelIn(model, Tween::Ease::Linear));
    sequence.AppendInterval(BUBBLE_PAUSE);
    sequence.Append(AnimateTutorialBubbleAppear(model, true));
    // Placed ahead of the completion callback, so the pulse is already registered when the model's
    // completion action runs.
    sequence.AppendCallback([this, model] { AnimateTutorialButtonPulse(model); });
    sequence.AppendCallback([model] { SafeRun(model->onCompleteCallback); });
    return sequence;
}

}  // namespace Game
