/*
 * Builds one tween sequence that brings a button's icon and count into view. The start look is
 * written while the sequence is being built, so nothing flashes during the opening delay. The
 * steps then hang on each other by order: delay, start callback, the growth, and two fades joined
 * to that growth. The completion callback is appended last and so waits for the longest of the
 * three.
 */
#include "game/animations/KoiCollectionButtonIntroAnimation.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/KoiCollectionButtonIntroAnimationModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::ObjectRef;
namespace Tween = Platform::Tween;

// Writes the alpha of an image's or a text's colour.
template <class TGraphic>
void SetKoiIntroAlpha(TGraphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The tween holds an ObjectRef and tests it on each step, so a graphic destroyed midway is no
// longer written. A null graphic still yields a tween of full length that writes nothing.
template <class TGraphic>
Tween::Tweener KoiIntroFadeIn(TGraphic* graphic) {
    const ObjectRef<TGraphic> ref(graphic);
    return Tween::Value<float>(0.0f, 1.0f, KoiCollectionButtonIntroAnimation::FADE_SECONDS, [ref](const float& alpha) {
        if (ref) SetKoiIntroAlpha(ref.Get(), alpha);
    }).SetEase(Tween::Ease::Linear);
}

}  // namespace

Tween::Sequence KoiCollectionButtonIntroAnimation::AnimateButtonIntro(const KoiCollectionButtonIntroAnimationModel& model) {
    // Each "from" value is written at once.
    SetKoiIntroAlpha(model.iconImage, 0);
    SetKoiIntroAlpha(model.badgeText, 0);
    auto* iconRt = model.iconImage != nullptr ? model.iconImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
    const ObjectRef<Platform::Engine::RectTransform> icon(iconRt);
    if (iconRt != nullptr) iconRt->SetLocalScale({ICON_START_SCALE, ICON_START_SCALE, 1});
    Platform::Engine::Image* iconImage = model.iconImage;
    Platform::Engine::Text* badgeText = model.badgeText;
    const float presetSeconds = model.primaryAnimationPreset.duration;
    const Tween::EaseFunction ease = model.primaryAnimationPreset.EaseCurve();

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(START_DELAY);
    // Both callbacks are captured by value, so the model need not outlive this call.
    sequence.AppendCallback([start = model.onStartCallback] { Lanmere::Tandrel::Tools::SafeInvoke(start); });
    // With a preset of 0.3 s the fades decide the end, at 0.4 + 0.6 = 1.0 s; with 1 s the growth
    // does, at 1.4 s.
    sequence.Append(Tween::Value<float>(ICON_START_SCALE, 1.0f, presetSeconds, [icon](const float& scale) {
                        if (icon) icon.Get()->SetLocalScale({scale, scale, 1});
                    }).SetEase(ease));
    sequence.Join(KoiIntroFadeIn(badgeText));
    sequence.Join(KoiIntroFadeIn(iconImage));
    sequence.AppendCallback([complete = model.onCompleteCallback] { Lanmere::Tandrel::Tools::SafeInvoke(complete); });
    return sequence;
}

}  // namespace Game
