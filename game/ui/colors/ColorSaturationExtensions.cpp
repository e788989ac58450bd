/*
 * Builds tweens that move one part of a graphic's colour: hue, saturation, value or alpha. The
 * three HSV entry points share ChannelTo, which takes the two unanimated channels from the target.
 * Each function returns its tweener to the caller, and the step callbacks check that the graphic
 * still exists before they paint it.
 */
#include "game/ui/colors/ColorSaturationExtensions.h"

#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;

enum class Channel { Hue, Saturation, Value };

Platform::Tween::Tweener ChannelTo(Graphic& graphic, Color target, float duration, Platform::Tween::Ease ease,
                                   Channel channel) {
    // The start values are read once, when the tween is built; a colour set on the graphic later
    // does not change the path.
    const ColorHelper::Hsv from = ColorHelper::RgbToHsv(graphic.GetColor());
    const ColorHelper::Hsv to = ColorHelper::RgbToHsv(target);
    // The graphic's present alpha is held for the whole tween; the target's alpha is not used.
    const float alpha = graphic.GetColor().a;
    // Hue runs straight between the two numbers and does not wrap: from 0.9 to 0.1 it passes 0.5
    // instead of crossing red at 1.
    const float start = channel == Channel::Hue ? from.h : channel == Channel::Saturation ? from.s : from.v;
    const float end = channel == Channel::Hue ? to.h : channel == Channel::Saturation ? to.s : to.v;
    ObjectRef<Graphic> alive(graphic);
    return Platform::Tween::Value<float>(start, end, duration,
                                         [alive, to, alpha, channel](const float& step) {
                                             Graphic* target = alive.Get();
                                             if (target == nullptr) return;
                                             // Starting from the target's channels means that the
                                             // other two jump to their final values at the first
                                             // step. With a grey target saturation is 0, so a hue
                                             // tween shows plain grey throughout.
                                             ColorHelper::Hsv hsv = to;
                                             if (channel == Channel::Hue) hsv.h = step;
                                             else if (channel == Channel::Saturation) hsv.s = step;
                                             else hsv.v = step;
                                             // HsvToRgb returns alpha 1, so the saved alpha has to
                                             // be put back at each step.
                                             target->SetColor(ColorHelper::SetAlpha01(ColorHelper::HsvToRgb(hsv), alpha));
                                         })
        .SetEase(ease);
}

}  // namespace

Platform::Tween::Tweener ColorSaturationExtensions::HueTo(Graphic& graphic, Color target, float duration,
                                                          Platform::Tween::Ease ease) {
    return ChannelTo(graphic, target, duration, ease, Channel::Hue);
}

Platform::Tween::Tweener ColorSaturationExtensions::SaturationTo(Graphic& graphic, Color target, float duration,
                                                                 Platform::Tween::Ease ease) {
    return ChannelTo(graphic, target, duration, ease, Channel::Saturation);
}

Platform::Tween::Tweener ColorSaturationExtensions::ValueTo(Graphic& graphic, Color target, float duration,
                                                            Platform::Tween::Ease ease) {
    return ChannelTo(graphic, target, duration, ease, Channel::Value);
}

Platform::Tween::Tweener ColorSaturationExtensions::ColorThenAlphaTo(Graphic& graphic, Color target, float duration,
                                                                     Platform::Tween::Ease ease, float beginAlpha) {
    // Exactly -1 means no begin alpha was given, and the tween then runs from the target's alpha
    // to itself. With a target alpha of 0.8, a beginAlpha of 0 fades from 0 to 0.8.
    const float start = beginAlpha == -1 ? target.a : beginAlpha;
    // The full colour is applied at once, before the tween's first step, so just the alpha is left
    // to animate.
    graphic.SetColor(ColorHelper::SetAlpha01(target, start));
    ObjectRef<Graphic> alive(graphic);
    return Platform::Tween::Value<float>(start, target.a, duration,
                                         [alive](const float& step) {
                                             Graphic* target = alive.Get();
                                             if (target == nullptr) return;
                                             // The colour is read back at each step, so red, green
                                             // and blue set by other code during the fade are kept
                                             // and only alpha is overwritten.
                                             target->SetColor(ColorHelper::SetAlpha01(target->GetColor(), step));
                                         })
        .SetEase(ease);
}

}  // namespace Game
