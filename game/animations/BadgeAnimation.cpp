#include "game/animations/BadgeAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;

void SetAlpha(const ObjectRef<Graphic>& graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic.Get()->GetColor();
    color.a = alpha;
    graphic.Get()->SetColor(color);
}

}  // namespace

Platform::Tween::Sequence BadgeAnimation::AnimateButtonBadge(const BadgeAnimationModel& model) {
    using namespace Platform::Engine;
    if (AnimationRecording::IsOn()) Pops().push_back(model);

    const ObjectRef<RectTransform> rect(model.badgeRt);
    const ObjectRef<Graphic> background(model.badgeBg);
    const ObjectRef<Graphic> stroke(model.badgeStroke);
    const ObjectRef<Graphic> text(model.badgeText);
    const float backgroundAlpha = model.badgeBg != nullptr ? model.badgeBg->GetColor().a : 1.0f;
    const float textAlpha = model.badgeText != nullptr ? model.badgeText->GetColor().a : 1.0f;
    SetAlpha(background, 0);
    SetAlpha(stroke, 0);
    SetAlpha(text, 0);
    // A mirrored badge (negative x scale) stays mirrored through the pop.
    const float side = model.badgeRt != nullptr && model.badgeRt->LocalScale().x < 0 ? -1.0f : 1.0f;
    if (rect) rect.Get()->SetLocalScale({0, 0, 1});

    auto pop = Platform::Tween::Value<float>(0.0f, 1.0f, POP_SECONDS, [rect, side](const float& scale) {
        if (rect) rect.Get()->SetLocalScale({side * scale, scale, 1});
    });
    if (model.animationCurve) pop.SetEase(model.animationCurve);
    else pop.SetEase(Platform::Tween::Ease::Linear);

    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(model.delay);
    sequence.Append(pop);
    sequence.Join(Platform::Tween::Value<float>(0.0f, 1.0f, FADE_SECONDS, [=](const float& t) {
        SetAlpha(background, backgroundAlpha * t);
        SetAlpha(text, textAlpha * t);
        SetAlpha(stroke, STROKE_ALPHA * t);
    }));
    return sequence;
}

}  // namespace Game
