#include "game/presentation/EndGameAuxiliaryElementAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence EndGameAuxiliaryElementAnimation::AnimateHardBadge(Platform::Engine::Text* text,
                                                                            Platform::Engine::Image* badge,
                                                                            const Platform::Tween::EaseFunction& curve,
                                                                            float delay) {
    using Platform::Engine::RectTransform;
    HardBadges().push_back({text, badge, delay});
    RectTransform* rect = badge != nullptr ? badge->GetGameObject().GetComponent<RectTransform>() : nullptr;
    const Platform::Engine::ObjectRef<RectTransform> ref(rect);
    if (rect != nullptr) rect->SetLocalScale({0, 0, 1});
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(delay);
    auto grow = Platform::Tween::Value<float>(0.0f, 1.0f, POP_SECONDS, [ref](const float& scale) {
        if (ref) ref.Get()->SetLocalScale({scale, scale, 1});
    });
    if (curve) grow.SetEase(curve);
    sequence.Append(grow);
    return sequence;
}

}  // namespace Game
