/*
 * Builds a button pulse as a tween sequence. AnimateButtonAppear records the request and puts a
 * wait in front of what AnimateButtonPulse returns. The latter writes the starting colour, corner
 * scale and size straight to the image and rectangle while it builds, and leaves only the changes
 * over time to the sequence. The tweens reach their targets through ObjectRef handles that are
 * tested at each use.
 */
#include "game/animations/MenuButtonAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
namespace Tween = Platform::Tween;

// Each step reads the image's current colour and replaces only its alpha, so a colour set
// elsewhere during the fade is kept.
Tween::Tweener PulseAlpha(const ObjectRef<Image>& image, float to, float seconds) {
    return Tween::To<float>([image] { return image ? image.Get()->GetColor().a : 0.0f; },
                            [image](const float& alpha) {
                                if (image) image.Get()->SetColor(ColorHelper::SetAlpha01(image.Get()->GetColor(), alpha));
                            },
                            to, seconds);
}

}  // namespace

Tween::Sequence MenuButtonAnimation::AnimateButtonAppear(const PlayButtonAnimationModel& model, bool customColor,
                                                         float delay, bool setInitialSize) {
    // Recorded before anything is built, so a request whose pulse parts are missing is listed too.
    if (AnimationRecording::IsOn()) Requests().push_back({model, customColor, delay, setInitialSize});
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(delay);
    // The pulse is built now, not after the wait: with a delay of 0.5 the image turns transparent
    // during this call and starts to swell at 0.51 s.
    sequence.Append(AnimateButtonPulse(model, customColor, setInitialSize));
    return sequence;
}

Tween::Sequence MenuButtonAnimation::AnimateButtonPulse(const PlayButtonAnimationModel& model, bool customColor,
                                                        bool setInitialSize) {
    Tween::Sequence sequence = Tween::NewSequence();
    // The sequence is empty here but can still be appended, so AnimateButtonAppear then only
    // waits.
    if (model.buttonPulseImage == nullptr || model.buttonPulseRt == nullptr) return sequence;
    const ObjectRef<Image> pulse(model.buttonPulseImage);
    const ObjectRef<RectTransform> rect(model.buttonPulseRt);
    Platform::Engine::Color color = customColor ? model.pulseColor : Platform::Engine::Color{1, 1, 1, 1};
    if (!customColor && model.levelButtonImage != nullptr) color = model.levelButtonImage->GetColor();
    // The pulse starts hidden and shows in its first hundredth of a second.
    pulse.Get()->SetColor(ColorHelper::SetAlpha01(color, 0));
    if (model.levelButtonImage != nullptr)
        pulse.Get()->SetPixelsPerUnitMultiplier(model.levelButtonImage->PixelsPerUnitMultiplier());
    // Must come before SizeDelta is read: stretched with zero offsets, the size delta is 0 by 0
    // and the growth target becomes 40 by 40.
    if (setInitialSize) {
        rect.Get()->SetAnchors({0, 0}, {1, 1});
        rect.Get()->SetOffsetMin({0, 0});
        rect.Get()->SetOffsetMax({0, 0});
    }
    const Vector2 size = rect.Get()->SizeDelta();
    const Vector2 grown{size.x + PULSE_GROWTH, size.y + PULSE_GROWTH};
    const AnimationPreset& preset = model.levelButtonScaleInPreset;

    sequence.Append(PulseAlpha(pulse, 1, PULSE_SHOW_SECONDS));
    sequence.Append(Tween::To<Vector2>([rect] { return rect ? rect.Get()->SizeDelta() : Vector2{}; },
                                       [rect](const Vector2& value) {
                                           if (rect) rect.Get()->SetSizeDelta(value);
                                       },
                                       grown, PULSE_SECONDS)
                        .SetEase(preset.EaseCurve()));
    // Join gives this the start of the swell, 0.01 s, so both run until 1.26 s.
    sequence.Join(Tween::To<float>([pulse] { return pulse ? pulse.Get()->PixelsPerUnitMultiplier() : 1.0f; },
                                   [pulse](const float& value) {
                                       if (pulse) pulse.Get()->SetPixelsPerUnitMultiplier(value);
                                   },
                                   PULSE_END_CORNER_SCALE, PULSE_SECONDS)
                      .SetEase(preset.EaseCurve()));
    // Insert takes an absolute time: 0.01 + 0.25 = 0.26 s, so the 1 s fade ends together with the
    // swell.
    sequence.Insert(PULSE_SHOW_SECONDS + PULSE_FADE_DELAY, PulseAlpha(pulse, 0, PULSE_FADE_SECONDS).SetEase(preset.EaseCurve()));
    return sequence;
}

}  // namespace Game
