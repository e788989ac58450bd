/*
 * Builds the delayed reveals of two level-end labels, a badge and a chapter text. The badge gets
 * its hidden state from a callback when its sequence starts, whereas the chapter text is hidden as
 * soon as its sequence is built. Both builders return the sequence to the caller.
 */
#include "game/presentation/EndGameAuxiliaryElementAnimation.h"

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;
using Platform::Engine::RectTransform;

void AuxiliaryAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

void EndGameAuxiliaryElementAnimation::HardBadgeAnimationOnStartCallback(const HardBadgeAnimationModel& model) {
    RectTransform* rect = model.badgeBg != nullptr ? model.badgeBg->GetRectTransform() : nullptr;
    // Scaling works about the pivot, so the pivot is moved before the shrink. The later growth to
    // full size then holds the same corner.
    SetPivotPreservePosition(rect, {0, 0});
    if (rect != nullptr) rect->SetLocalScale({0.7f, 0.7f, 0.7f});
    AuxiliaryAlpha(model.badgeBg, 0);
    AuxiliaryAlpha(model.badgeText, 0);
}

Tween::Sequence EndGameAuxiliaryElementAnimation::AnimateHardBadge(const HardBadgeAnimationModel& model) {
    Platform::Engine::ObjectRef<Platform::Engine::Image> background(model.badgeBg);
    RectTransform* rect = model.badgeBg != nullptr ? model.badgeBg->GetRectTransform() : nullptr;
    Tween::Sequence sequence = Tween::NewSequence();
    // The model is captured by value: the caller's may be gone when the sequence starts. The copy
    // still points to the same text and image, which have to exist then.
    sequence.AppendCallback([model] { HardBadgeAnimationOnStartCallback(model); });
    sequence.AppendInterval(model.delay);
    // The badge may be inactive until its delay is over. It is switched on with its alpha already
    // at 0, so it does not flash up before the fade.
    sequence.AppendCallback([background] {
        if (background) background.Get()->GetGameObject().SetActive(true);
    });
    sequence.Append(PT::GraphicAlpha(model.badgeBg, 1, 0.2f).SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlpha(model.badgeText, 1, 0.2f).SetEase(Tween::Ease::Linear));
    Tween::Tweener swell = PT::LocalScale(rect, {1, 1, 1}, 0.85f);
    // An empty curve is not applied, and the swell keeps the tween's default ease.
    if (model.animationCurve) swell.SetEase(model.animationCurve);
    sequence.Join(swell);
    return sequence;
}

void EndGameAuxiliaryElementAnimation::SetPivotPreservePosition(RectTransform* rect, Platform::Engine::Vector2 pivot) {
    BaseAnimation::SetPivotPreservePosition(rect, pivot);
}

Tween::Sequence EndGameAuxiliaryElementAnimation::AnimateUpcomingChapterBadge(const UpcomingChapterTextAnimationModel& model) {
    // The alpha has to be read before the next line clears it, as it is the fade's target: a text
    // at 0.6 returns to 0.6, not 1. Building a second sequence while the text is still hidden
    // would read 0.
    const float alpha = model.ChapterText != nullptr ? model.ChapterText->GetColor().a : 0.0f;
    AuxiliaryAlpha(model.ChapterText, 0);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(model.Delay);
    sequence.Append(PT::GraphicAlpha(model.ChapterText, alpha, 0.2f).SetEase(Tween::Ease::Linear));
    return sequence;
}

}  // namespace Game
