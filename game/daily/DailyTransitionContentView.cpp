/*
 * Plays the loading overlay's fades as one tween sequence and reports its progress through three
 * callbacks. AnimateLoadingScreen first kills the sequence kept from an earlier call, resets the
 * alphas, then queues the steps one after another and stores the new sequence in _sequence.
 * OnDestroy kills that same sequence, so its steps stop with the component. Parts that are null
 * are passed over without changing the timing.
 */
#include "game/daily/DailyTransitionContentView.h"

#include <utility>

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Tween::Ease;

// Changes alpha alone and keeps red, green and blue, so the text colour set from the popup's model
// survives each reset.
void SetLoadingAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The graphic's alpha tween, or an empty interval of the same length when the graphic is absent,
// so the sequence keeps its timing.
Platform::Tween::Tweener LoadingAlpha(Platform::Engine::Graphic* graphic, float to, float seconds, Ease ease) {
    if (graphic != nullptr) return PresentationTweens::GraphicAlpha(graphic, to, seconds).SetEase(ease);
    // The setter does nothing; the tween is there for its length. With leftOwl null, for example,
    // its fade-in still takes 0.25 s and rightOwl joins it at the same moment.
    return Platform::Tween::Value<float>(0.0f, 1.0f, seconds, [](const float&) {}).SetEase(ease);
}

}  // namespace

Platform::Tween::Sequence DailyTransitionContentView::AnimateLoadingScreen(std::function<void()> onStart, std::function<void()> onMid,
                                                                          std::function<void()> onComplete) {
    // Must come before the resets: an older sequence still playing would go on writing the same
    // alphas as the new one.
    _sequence.Kill();
    SetLoadingAlpha(loadingBackground, 0);
    SetLoadingAlpha(headerText, 0);
    SetLoadingAlpha(descriptionText, 0);
    for (Platform::Engine::Image* owl : {leftOwl, rightOwl}) {
        // These tweens run outside the sequence. They end at 0.05 s, well before the sequence
        // reaches its own owl step at 0.35 s (0.2 + 0.15).
        if (owl != nullptr) PresentationTweens::GraphicAlpha(owl, 1, OWL_SHOW_SECONDS);
    }
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([onStart = std::move(onStart)] {
        // Calling an empty std::function throws, so each callback is tested first and a caller may
        // leave out any of the three.
        if (onStart) onStart();
    });
    sequence.AppendCallback([onMid = std::move(onMid)] {
        if (onMid) onMid();
    });
    sequence.Append(LoadingAlpha(loadingBackground, 1, BACKGROUND_IN_SECONDS, Ease::Linear));
    sequence.AppendInterval(OWLS_DELAY);
    sequence.Append(LoadingAlpha(leftOwl, 1, OWLS_IN_SECONDS, Ease::Linear));
    // Join runs a step alongside the one appended just before it, so the order of Append and Join
    // decides which fades share a start.
    sequence.Join(LoadingAlpha(rightOwl, 1, OWLS_IN_SECONDS, Ease::Linear));
    sequence.AppendInterval(TEXTS_DELAY);
    sequence.Append(LoadingAlpha(headerText, 1, TEXTS_SECONDS, Ease::InSine));
    sequence.Join(LoadingAlpha(descriptionText, 1, TEXTS_SECONDS, Ease::InSine));
    sequence.AppendInterval(HOLD_SECONDS);
    sequence.Append(LoadingAlpha(headerText, 0, TEXTS_SECONDS, Ease::OutSine));
    sequence.Join(LoadingAlpha(descriptionText, 0, TEXTS_SECONDS, Ease::OutSine));
    sequence.Append(LoadingAlpha(leftOwl, 0, OUT_SECONDS, Ease::Linear));
    sequence.Join(LoadingAlpha(rightOwl, 0, OUT_SECONDS, Ease::Linear));
    sequence.Join(LoadingAlpha(loadingBackground, 0, OUT_SECONDS, Ease::Linear));
    Platform::Engine::GameObject* effect = loadingEffect;
    // The effect is switched off before onComplete because the popup's controller closes the
    // overlay from that callback.
    sequence.OnComplete([effect, onComplete = std::move(onComplete)] {
        if (effect != nullptr) effect->SetActive(false);
        if (onComplete) onComplete();
    });
    _sequence = sequence;
    return sequence;
}

void DailyTransitionContentView::OnDestroy() {
    _sequence.Kill();
    Cloneable::OnDestroy();
}

// A pointer to a part that is added to this class needs its own line here, or a clone would keep
// pointing at the template's part.
void DailyTransitionContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(loadingBackground);
    map.Remap(leftOwl);
    map.Remap(rightOwl);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(loadingEffect);
}

}  // namespace Game
