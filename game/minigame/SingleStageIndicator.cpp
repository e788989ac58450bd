/*
 * Shows, animates and fades out the checkmark of one stage. Both animations kill the sequence held
 * in _sequence before they build a new one, so a second call replaces the first instead of
 * tweening the same images twice. The helpers place each tween at an absolute time on that
 * sequence and skip a null image, so an indicator with some parts unset still animates the rest.
 * SetCompleted switches the checkmark object alone and leaves a running sequence as it is.
 */
#include "game/minigame/SingleStageIndicator.h"

#include "game/presentation/PresentationTweens.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::Image;

Platform::Engine::RectTransform* RectOf(Image* image) { return image != nullptr ? image->GetRectTransform() : nullptr; }

void Transparent(Image* image) {
    if (image != nullptr) image->SetColor(ColorHelper::SetAlpha01(image->GetColor(), 0));
}

// The image's scale to `to` over `seconds` after `delay`, joined to the sequence at `at`.
void Scale(Tween::Sequence& sequence, float at, Image* image, float to, float seconds, float delay, Tween::Ease ease) {
    if (Platform::Engine::RectTransform* rect = RectOf(image))
        sequence.Insert(at + delay, PresentationTweens::UniformScale(rect, to, seconds).SetEase(ease));
}

void Alpha(Tween::Sequence& sequence, float at, Image* image, float to, float seconds, float delay, Tween::Ease ease) {
    if (image != nullptr) sequence.Insert(at + delay, PresentationTweens::GraphicAlpha(image, to, seconds).SetEase(ease));
}

}  // namespace

void SingleStageIndicator::SetCompleted(bool completed) {
    if (checkmark != nullptr) checkmark->SetActive(completed);
}

bool SingleStageIndicator::IsCompleted() const { return checkmark != nullptr && checkmark->ActiveSelf(); }

void SingleStageIndicator::SetCompletedWithAnimation(float delay) {
    if (checkmark == nullptr) return;
    _sequence.Kill();
    checkmark->SetActive(true);
    // Read before the next lines overwrite the colour and clear its alpha, because the flash ends
    // on this value.
    const Platform::Engine::Color own = checkmarkBg != nullptr ? checkmarkBg->GetColor() : Platform::Engine::Color{1, 1, 1, 1};
    if (checkmarkBg != nullptr) checkmarkBg->SetColor(checkmarkGlowColor);
    Transparent(checkmarkBg);
    Transparent(checkmarkIcon);
    _sequence = Tween::NewSequence();
    // With a delay of 0 the background starts to fade in at 0.35 s, both images swell from 0.5 to
    // 0.85 s and shrink back until 1.1 s, which is also when the background reaches its own colour
    // again.
    const float at = delay + 0.35f;
    _sequence.AppendInterval(at);
    Alpha(_sequence, at, checkmarkBg, 1, 0.35f, 0, Tween::Ease::Linear);
    if (checkmarkBg != nullptr)
        _sequence.Insert(at + 0.25f, PresentationTweens::GraphicColor(checkmarkBg, own, 0.5f).SetEase(Tween::Ease::Linear));
    for (Image* image : {checkmarkBg, checkmarkIcon}) {
        Scale(_sequence, at, image, 1.35f, 0.35f, 0.15f, Tween::Ease::InOutSine);
        Scale(_sequence, at, image, 1, 0.25f, 0.5f, Tween::Ease::InOutSine);
    }
    Alpha(_sequence, at, checkmarkIcon, 1, 0.25f, 0.15f, Tween::Ease::OutSine);
}

// Fades the images but leaves the checkmark object active, so IsCompleted still returns true once
// the wave has passed.
void SingleStageIndicator::IndicatorRefreshAnimation(float delay) {
    _sequence.Kill();
    _sequence = Tween::NewSequence();
    _sequence.AppendInterval(0.5f);
    for (Image* image : {checkmarkBg, checkmarkIcon}) {
        Scale(_sequence, 0, image, 1.15f, 0.35f, 0.15f, Tween::Ease::InOutSine);
        Scale(_sequence, 0, image, 1, 0.35f, 0.5f, Tween::Ease::InOutSine);
    }
    // The first group ends with its longest step (0.15 + 0.35 + 0.35 s); then the pause.
    const float second = 0.85f + delay;
    // Pads the sequence up to the start of the second group. With an image to scale, the first
    // group lasts 0.85 s and the padding equals the delay; with both images null the length is
    // still 0.5 s and the padding is 0.35 s plus the delay.
    _sequence.AppendInterval(second - _sequence.Duration(false));
    Alpha(_sequence, second, checkmarkIcon, 0, 0.35f, 0.25f, Tween::Ease::Linear);
    Alpha(_sequence, second, checkmarkBg, 0, 0.5f, 0.1f, Tween::Ease::Linear);
    for (Image* image : {checkmarkBg, checkmarkIcon}) {
        Scale(_sequence, second, image, 1.15f, 0.5f, 0, Tween::Ease::InOutSine);
        Scale(_sequence, second, image, 1, 0.5f, 0.5f, Tween::Ease::InOutSine);
    }
}

void SingleStageIndicator::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(checkmark);
    map.Remap(checkmarkBg);
    map.Remap(checkmarkIcon);
}

}  // namespace Game
