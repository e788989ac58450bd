/*
 * Shows progress through an image's fill amount, with a colour flash laid over the movement.
 * SetProgress guards and clamps, then hands over to AnimateProgressBar, which builds the sequence
 * and keeps it so that the next call can finish it first. The colours stored by SetColors both
 * unlock SetProgress and supply the tint the bar returns to.
 */
#include "game/ui/progress/ProgressBarView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;

// The usual approximate equality of floats: a difference below a millionth of the larger magnitude
// (at least 1), or below eight times the smallest positive float.
bool Approximately(float a, float b) {
    // The scale is never below 1, so near 1 the tolerance is about 0.000001: a scaler of 1.0000005
    // counts as 1, and 1.00001 does not.
    const float scale = std::max({std::fabs(a), std::fabs(b), 1.0f});
    return std::fabs(b - a) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

Platform::Tween::Tweener ColorTo(Image* image, Color target, float seconds) {
    const ObjectRef<Image> ref(image);
    return Platform::Tween::To<Color>([ref] { return ref ? ref.Get()->GetColor() : Color{}; },
                                      [ref](const Color& c) {
                                          if (ref) ref.Get()->SetColor(c);
                                      },
                                      target, seconds);
}

}  // namespace

// Written out to leave the running sequence behind: a clone starts without one, so its first
// animation cannot complete the source's. The colours do carry over, so a clone of a coloured bar
// can animate straight away. The image pointers are still the source's until RemapReferences runs.
ProgressBarView::ProgressBarView(const ProgressBarView& other)
    : Cloneable(other),
      progressBarImage(other.progressBarImage),
      progressBarBGImage(other.progressBarBGImage),
      _progressBarColorData(other._progressBarColorData),
      _animationTargetColor(other._animationTargetColor) {}

void ProgressBarView::SetColors(const ProgressBarColorData& data) {
    _progressBarColorData = data;
    // The background's own alpha is replaced by BACKGROUND_ALPHA, while the fill colour is used as
    // given.
    if (progressBarBGImage != nullptr) progressBarBGImage->SetColor(ColorHelper::SetAlpha01(data.BackgroundColor, BACKGROUND_ALPHA));
    if (progressBarImage != nullptr) progressBarImage->SetColor(data.FillColor);
}

// Neither clamps the amount nor stops a running animation, whose next step would write over it.
void ProgressBarView::OverrideProgressBarFillAmount(float amount) {
    if (progressBarImage != nullptr) progressBarImage->SetFillAmount(amount);
}

void ProgressBarView::SetProgress(float progress, float durationScaler, const Action& onComplete) {
    if (!_progressBarColorData) {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        return;
    }
    AnimateProgressBar(std::clamp(progress, 0.0f, 1.0f), durationScaler).OnComplete([onComplete] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
    });
}

// With a scaler of 2 the fill runs from 1 s to 2.2 s, the flash from 1 s to 1.6 s and the tint
// back from 2.2 s to 2.8 s; the starting delay is not scaled. The end value is used as passed,
// since SetProgress does the clamping.
Platform::Tween::Sequence ProgressBarView::AnimateProgressBar(float endValue, float durationScaler) {
    using Platform::Tween::Ease;
    // White stands in when this is called directly before any colours are set.
    const Color fill = _progressBarColorData ? _progressBarColorData->FillColor : Color{1, 1, 1, 1};
    _animationTargetColor = Approximately(durationScaler, 1.0f) ? Color{1, 1, 1, 1} : fill;
    // Done before the new sequence is built, so the old one has put the bar at its target and two
    // animations never write the same fill amount.
    if (_progressBarSequence.IsActive()) _progressBarSequence.Complete();

    const ObjectRef<Image> bar(progressBarImage);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(START_DELAY);
    sequence.Append(Platform::Tween::To<float>([bar] { return bar ? bar.Get()->FillAmount() : 0.0f; },
                                               [bar](const float& amount) {
                                                   if (bar) bar.Get()->SetFillAmount(amount);
                                               },
                                               endValue, FILL_SHARE * durationScaler)
                        .SetEase(Ease::InOutSine));
    sequence.Join(ColorTo(progressBarImage, _animationTargetColor, FLASH_SHARE * durationScaler).SetEase(Ease::OutSine));
    const float back = FLASH_SHARE * durationScaler;
    // Captures values and a checked reference but not the view, so it does not depend on the view
    // still existing. It runs when the fill ends, because the shorter flash was joined to the
    // fill.
    sequence.AppendCallback([bar, fill, back] {
        // Outside the sequence: the tint back outlives a completed or killed bar animation.
        if (bar) ColorTo(bar.Get(), fill, back).SetEase(Ease::InSine);
    });
    _progressBarSequence = sequence;
    return sequence;
}

void ProgressBarView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(progressBarImage);
    map.Remap(progressBarBGImage);
}

}  // namespace Game
