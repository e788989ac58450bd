/*
 * Runs a button's first appearance as one sequence and keeps hold of it, so that a new intro or
 * the destructor can stop it. Start scales and zero alphas are written while the sequence is
 * built, which hides the parts through the opening wait. A callback after the wait creates the
 * pulse object, which outlasts the sequence until ClearActivePulse.
 */
#include "game/animations/MenuButtonIntroAnimation.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/MenuButtonIntroAnimationModel.h"
#include "game/presentation/AnimationRecording.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
namespace Tween = Platform::Tween;

// A null image gives a null rectangle, which Scale accepts.
RectTransform* RectOf(Image* image) {
    return image != nullptr ? image->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// With a null rectangle the tween still takes up its time but changes nothing, so the other parts
// keep their timing.
Tween::Tweener Scale(RectTransform* rect, float from, float seconds) {
    const ObjectRef<RectTransform> ref(rect);
    if (ref) ref.Get()->SetLocalScale({from, from, 1});
    return Tween::Value<float>(from, 1.0f, seconds, [ref](const float& scale) {
        if (ref) ref.Get()->SetLocalScale({scale, scale, 1});
    });
}

// Sets the alpha to 0 at once, so any alpha that is to be restored has to be read before this is
// called.
Tween::Tweener Fade(Image* image, float to, float seconds) {
    const ObjectRef<Image> ref(image);
    if (ref) {
        Platform::Engine::Color color = ref.Get()->GetColor();
        color.a = 0;
        ref.Get()->SetColor(color);
    }
    return Tween::Value<float>(0.0f, to, seconds, [ref](const float& alpha) {
        if (!ref) return;
        Platform::Engine::Color color = ref.Get()->GetColor();
        color.a = alpha;
        ref.Get()->SetColor(color);
    });
}

float AlphaOf(const Image* image, bool current) { return current && image != nullptr ? image->GetColor().a : 1.0f; }

}  // namespace

Tween::Sequence MenuButtonIntroAnimation::AnimateMenuButtonIntro(const MenuButtonIntroAnimationModel& model,
                                                                 bool useCurrentAlpha) {
    AnimationRecorder::RecordMenuButtonIntro(model, useCurrentAlpha);
    // Read before the Fade calls below clear the images: an icon at 0.5 fades from 0 to 0.5, while
    // a later read would give 0 and leave it hidden.
    const float buttonAlpha = AlphaOf(model.tutorialButtonImage, useCurrentAlpha);
    const float iconAlpha = AlphaOf(model.tutorialIconImage, useCurrentAlpha);
    const float presetSeconds = model.primaryAnimationPreset.duration;
    const Tween::EaseFunction ease = model.primaryAnimationPreset.EaseCurve();

    // Stops the earlier intro before new start values are written, or both would drive the same
    // images.
    _sequence.Kill();
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(START_DELAY);
    // The model is captured by value because this runs after the call has returned; `this` relies
    // on the destructor killing the sequence.
    sequence.AppendCallback([this, model] {
        Lanmere::Tandrel::Tools::SafeInvoke(model.onStartCallback);
        ClearActivePulse();
        if (model.tutorialButtonPulseParticle != nullptr && model.tutorialSelfRt != nullptr)
            _activePulse = ObjectRef<Platform::Engine::GameObject>(&Platform::Engine::GameObject::Instantiate(
                *model.tutorialButtonPulseParticle, &model.tutorialSelfRt->GetGameObject()));
    });
    // The joined tweens below all start with this one at 0.4 s, and the longest decides when
    // completion runs: a preset of 0.5 s gives 0.4 + 0.75 = 1.15 s, one of 1 s gives 1.4 s.
    sequence.Append(Scale(RectOf(model.tutorialBubbleArrowImage), BUBBLE_START_SCALE, presetSeconds).SetEase(ease));
    sequence.Join(Fade(model.tutorialBubbleArrowImage, model.backgroundColorAlpha, FADE_SECONDS).SetEase(ease));
    sequence.Join(Scale(RectOf(model.tutorialIconImage), 0.0f, presetSeconds).SetEase(ease));
    sequence.Join(Fade(model.tutorialIconImage, iconAlpha, FADE_SECONDS).SetEase(ease));
    sequence.Join(Scale(RectOf(model.tutorialButtonImage), BUTTON_START_SCALE, BUTTON_SECONDS).SetEase(Tween::Ease::OutSine));
    sequence.Join(Fade(model.tutorialButtonImage, buttonAlpha, BUTTON_SECONDS).SetEase(Tween::Ease::InSine));
    sequence.AppendCallback([model] { Lanmere::Tandrel::Tools::SafeInvoke(model.onCompleteCallback); });
    _sequence = sequence;
    return sequence;
}

// May be called repeatedly: the handle is emptied each time, and with no live pulse nothing is
// destroyed.
void MenuButtonIntroAnimation::ClearActivePulse() {
    if (Platform::Engine::GameObject* pulse = _activePulse.Get()) Platform::Engine::GameObject::Destroy(*pulse);
    _activePulse = {};
}

}  // namespace Game
