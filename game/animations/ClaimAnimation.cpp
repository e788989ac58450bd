#include "game/animations/ClaimAnimation.h"

#include "game/animations/ClaimAnimationModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;

// The graphic from alpha 0 back to its own alpha.
void FadeIn(Platform::Tween::Sequence& sequence, Graphic* graphic) {
    if (graphic == nullptr) return;
    const ObjectRef<Graphic> target(graphic);
    Platform::Engine::Color color = graphic->GetColor();
    const float alpha = color.a;
    color.a = 0;
    graphic->SetColor(color);
    sequence.Insert(0, Platform::Tween::Value<float>(0.0f, alpha, ClaimAnimation::FADE_IN_DURATION, [target](const float& value) {
        if (!target) return;
        Platform::Engine::Color current = target->GetColor();
        current.a = value;
        target->SetColor(current);
    }));
}

}  // namespace

Platform::Tween::Sequence ClaimAnimation::AnimateClaim(const ClaimAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.claimPopupRt != nullptr) {
        const ObjectRef<Platform::Engine::RectTransform> rect(model.claimPopupRt);
        sequence.SetLink([rect] { return rect != nullptr; });
    }
    FadeIn(sequence, model.claimTitleText);
    FadeIn(sequence, model.descriptionText);
    FadeIn(sequence, model.tapToClaimText);
    FadeIn(sequence, model.overlayGlowImage);
    if (model.popupOpenSound) model.popupOpenSound();
    return sequence;
}

}  // namespace Game
