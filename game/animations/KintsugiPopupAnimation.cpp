/*
 * Builds the tween sequences that open the vase-repair popup. Two of the openings hand the model
 * straight to the plant popup's blocks; the other two reset the fading parts first, then place the
 * same blocks at their own times on a new sequence. Those two store the model before testing it,
 * so a null model gives back an empty sequence. Callbacks are copied out of the model while the
 * sequence is built, so replacing one on the model later leaves a sequence already made unchanged.
 */
#include "game/animations/KintsugiPopupAnimation.h"

#include <algorithm>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {
namespace KintsugiOpeningSteps {

using Platform::Tween::Ease;

// The close icon and the description clear, the close background at a hundredth.
void OpeningStart(const KintsugiPopupAnimationModel& model) {
    BaseAnimation::SetImageAlpha(model.closeButtonImage, 0);
    BaseAnimation::SetImageAlpha(model.closeButtonBgImage, BotanicPopupAnimation::CLOSE_BACKGROUND_ALPHA);
    BaseAnimation::SetTextAlpha(model.descriptionText, 0);
}

void NotifyOpening(const BaseAnimationModel::Action& action) { Lanmere::Tandrel::Tools::SafeInvoke(action); }

}  // namespace KintsugiOpeningSteps
}  // namespace

using namespace KintsugiOpeningSteps;

Platform::Tween::Sequence KintsugiPopupAnimation::AnimateKintsugiPopupOpening(std::shared_ptr<KintsugiPopupAnimationModel> model) {
    SetModel(model);
    return _blocks.AnimateBotanicPopupOpening(model);
}

Platform::Tween::Sequence KintsugiPopupAnimation::AnimateKintsugiIntroPopupOpening(std::shared_ptr<KintsugiPopupAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    OpeningStart(*model);
    // The clamp keeps the start from going below zero: a waitTime of 3 gives 3 - 1.75 = 1.25 s,
    // while a waitTime of 1 is raised to 1.75 and gives 0.
    const float start = std::max(model->waitTime, HEADER_LEAD) - HEADER_LEAD;
    sequence.AppendInterval(start);
    sequence.Insert(start, _blocks.AnimateHeaderTexts(*model));
    sequence.Insert(start + 0.25f, _blocks.AnimateStageTextIntro(*model));
    sequence.Insert(start + 0.25f, _blocks.AnimateProgressCardIntro(*model, model->cardView));
    if (model->descriptionText != nullptr) {
        sequence.Insert(start + 0.25f, PresentationTweens::GraphicAlpha(model->descriptionText, 1, 1.5f).SetEase(Ease::Linear));
    }
    const auto faded = model->progressFadeInCallback;
    // Appended rather than inserted, so it follows the longest part. The description ends at start
    // + 0.25 + 1.5, which is start + 1.75; a longer card fade pushes the callback further back.
    sequence.AppendCallback([faded] { NotifyOpening(faded); });
    return sequence;
}

Platform::Tween::Sequence KintsugiPopupAnimation::AnimateKintsugiPopupOpeningAfterClaim(std::shared_ptr<KintsugiPopupAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    OpeningStart(*model);
    sequence.Insert(0, _blocks.AnimateHeaderTexts(*model));
    // The stage text and the card start afresh, their first values applying only then.
    const std::weak_ptr<KintsugiPopupAnimationModel> held = model;
    // The model is held weakly, so nothing starts if it has gone by 0.5 s. The two sequences
    // started here are not inserted into the outer one and do not count in its length.
    sequence.InsertCallback(0.5f, [this, held] {
        const auto again = held.lock();
        if (again == nullptr) return;
        _blocks.AnimateStageTextIntro(*again);
        _blocks.AnimateProgressCardIntro(*again, again->cardView);
    });
    if (model->descriptionText != nullptr) {
        sequence.Insert(0.5f, PresentationTweens::GraphicAlpha(model->descriptionText, 1, 1.5f).SetEase(Ease::Linear));
    }
    const auto faded = model->progressFadeInCallback;
    const auto text = model->progressTextAnimationCallback;
    // Both callbacks sit at fixed times and do not wait for the fades: the description, fading
    // from 0.5 to 2 s, is still on its way when they run.
    sequence.InsertCallback(1.15f, [faded] { NotifyOpening(faded); });
    sequence.InsertCallback(1.25f, [text] { NotifyOpening(text); });
    return sequence;
}

Platform::Tween::Sequence KintsugiPopupAnimation::AnimateKintsugiPopupCompletedOpening(std::shared_ptr<KintsugiPopupAnimationModel> model,
                                                                                     float delay) {
    SetModel(model);
    return _blocks.AnimateBotanicPopupCompletedOpening(model, delay);
}

}  // namespace Game
