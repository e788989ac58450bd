#include "game/animations/ButtonAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Engine::GameObject& ButtonAnimation::MakeRippleTemplate() {
    using namespace Platform::Engine;
    GameObject& ripple = GameObject::CreateTemplate("ButtonRipple");
    ripple.AddComponent<RectTransform>().SetSizeDelta({RIPPLE_DIAMETER, RIPPLE_DIAMETER});
    auto& disc = ripple.AddComponent<Image>();
    disc.SetSprite(Sprite::Create(Texture2D::Circle(static_cast<int>(RIPPLE_DIAMETER) * 4)));
    disc.SetRaycastTarget(false);
    return ripple;
}

Platform::Tween::Sequence ButtonAnimation::AnimateButtonRipple(const ButtonAnimationModel& model) {
    using namespace Platform::Engine;
    if (AnimationRecording::IsOn()) Ripples().push_back(model);

    GameObject* effect = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    if (model.buttonRippleVFX != nullptr && model.vfxObjectParent != nullptr) {
        effect = &GameObject::Instantiate(*model.buttonRippleVFX, model.vfxObjectParent);
        rect = effect->GetComponent<RectTransform>();
        graphic = effect->GetComponentInChildren<Graphic>(true);
        if (rect != nullptr) {
            rect->SetAnchoredPosition(model.buttonRipplePosition);
            rect->SetLocalScale({1, 1, 1});
        }
        if (graphic != nullptr) graphic->SetColor(model.rippleAnimationColor);
    }
    // The copy may be destroyed with its button before the ripple ends; the tweens then do nothing.
    const ObjectRef<GameObject> effectRef(effect);
    const ObjectRef<RectTransform> rectRef(rect);
    const ObjectRef<Graphic> graphicRef(graphic);
    const float startAlpha = model.rippleAnimationColor.a;

    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(Platform::Tween::Value<float>(1.0f, RIPPLE_SCALE, RIPPLE_GROW_SECONDS, [rectRef](const float& scale) {
                        if (rectRef) rectRef.Get()->SetLocalScale({scale, scale, 1});
                    }).SetEase(Platform::Tween::Ease::InOutSine));
    sequence.Join(Platform::Tween::Value<float>(startAlpha, 0.0f, RIPPLE_FADE_SECONDS, [graphicRef](const float& alpha) {
        if (!graphicRef) return;
        Color color = graphicRef.Get()->GetColor();
        color.a = alpha;
        graphicRef.Get()->SetColor(color);
    }));
    sequence.OnComplete([effectRef] {
        if (effectRef) GameObject::Destroy(*effectRef.Get());
    });
    return sequence;
}

Platform::Tween::Sequence ButtonAnimation::AnimateInvalidButtonPulse(const ButtonAnimationModel& model) {
    using namespace Platform::Engine;
    namespace Tween = Platform::Tween;
    if (AnimationRecording::IsOn()) Pulses().push_back(model);

    GameObject* effect = nullptr;
    if (model.buttonPulseParticle != nullptr && model.buttonRt != nullptr)
        effect = &GameObject::Instantiate(*model.buttonPulseParticle, &model.buttonRt->GetGameObject());
    const ObjectRef<GameObject> effectRef(effect);
    if (effect != nullptr) {
        Tween::DelayedCall(PULSE_EFFECT_SECONDS, [effectRef] {
            if (effectRef) GameObject::Destroy(*effectRef.Get());
        });
    }

    const ObjectRef<RectTransform> rect(model.buttonRt);
    auto moveX = [rect](float x, float seconds) {
        return Tween::To<float>([rect] { return rect ? rect.Get()->AnchoredPosition().x : 0.0f; },
                                [rect](const float& value) {
                                    if (rect) rect.Get()->SetAnchoredPosition({value, rect.Get()->AnchoredPosition().y});
                                },
                                x, seconds)
            .SetEase(Tween::Ease::InOutSine);
    };
    auto tilt = [rect](float degrees, float seconds) {
        return Tween::To<float>([rect] { return rect ? rect.Get()->LocalRotationZ() : 0.0f; },
                                [rect](const float& value) {
                                    if (rect) rect.Get()->SetLocalRotationZ(value);
                                },
                                degrees, seconds)
            .SetEase(Tween::Ease::InOutSine);
    };
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(moveX(3, 0.05f)).Join(tilt(6, 0.05f));
    sequence.Append(moveX(-2.5f, 0.18f)).Join(tilt(-1.5f, 0.18f));
    sequence.Append(moveX(0, 0.16f)).Join(tilt(0, 0.48f));
    return sequence;
}

void ButtonAnimation::AnimateHintButtonShine(const HintButtonShineAnimationModel& model) {
    if (AnimationRecording::IsOn()) Shines().push_back(model);
}

void ButtonAnimation::AnimateButtonBadgeCount(const ButtonAnimationModel& model, int /*source*/,
                                              const HintButtonShineAnimationModel& /*shine*/) {
    if (AnimationRecording::IsOn()) BadgeCounts().push_back(model);
}

void ButtonAnimation::AnimateButtonBadgeChange(const ButtonAnimationModel& model) {
    if (AnimationRecording::IsOn()) BadgeChanges().push_back(model);
}

void ButtonAnimation::AnimateHintCostIntro(const HintCostIntroAnimationModel& model) {
    AnimationRecorder::RecordHintCostIntro(model);
}

}  // namespace Game
