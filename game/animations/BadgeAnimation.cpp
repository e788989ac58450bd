/*
 * Hides a badge's parts at once and returns a sequence that, after a delay, fades them in and pops
 * the parent rectangle. What the model points at must outlive that sequence.
 */
#include "game/animations/BadgeAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

void SetBadgePartAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

Platform::Tween::Sequence BadgeAnimation::AnimateButtonBadge(const BadgeAnimationModel& model) {
    namespace PT = PresentationTweens;
    namespace Tween = Platform::Tween;
    using Platform::Engine::Vector3;
    if (AnimationRecording::IsOn()) Pops().push_back(model);

    SetBadgePartAlpha(model.badgeBg, 0);
    SetBadgePartAlpha(model.badgeStroke, 0);
    SetBadgePartAlpha(model.badgeText, 0);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(model.delay);
    const float at = model.delay;
    sequence.Insert(at, PT::GraphicAlpha(model.badgeBg, 1, FADE_SECONDS).SetEase(Tween::Ease::Linear));
    if (Platform::Engine::RectTransform* rect = model.parentRt) {
        // This scale is the pop's goal, so the rectangle must be at its resting scale when the
        // call comes; asked again in mid-pop, it would settle on whatever size it had then.
        const Vector3 scale = rect->LocalScale();
        // A mirrored badge (negative x) starts mirrored too, rather than turning through zero.
        const float side = scale.x < 0 ? -1.0f : 1.0f;
        // A scale of (-1, 1, 1) starts from (-0.75, 0.75, 0.75). The start is a fixed 0.75, not a
        // share of the goal: a badge resting at 2 also starts at 0.75.
        auto pop = PT::LocalScale(rect, scale, POP_SECONDS).From(Vector3{side * POP_FROM, POP_FROM, POP_FROM}, false);
        if (model.animationCurve) pop.SetEase(model.animationCurve);
        sequence.Insert(at, pop);
    }
    sequence.Insert(at, PT::GraphicAlpha(model.badgeText, 1, FADE_SECONDS).SetEase(Tween::Ease::Linear));
    if (model.badgeStroke != nullptr)
        sequence.Insert(at, PT::GraphicAlpha(model.badgeStroke, STROKE_ALPHA, FADE_SECONDS).SetEase(Tween::Ease::Linear));
    return sequence;
}

}  // namespace Game
