/*
 * Plays the opening text as one timed sequence: wave and background come in, three lines appear
 * and go through the model's actions, and the background fades out last. The sound bars run beside
 * it in endless sequences of their own, which the returned sequence does not contain;
 * KillSoundBarTween is what stops them. The callbacks share ownership of the model, so it lives as
 * long as they do.
 */
#include "game/tutorial/FirstOpeningTextAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::RectTransform;

namespace {

constexpr float INTRO_WAVE_IN = 1.0f;
constexpr float INTRO_BACKGROUND_IN = 0.5f;
constexpr float INTRO_HINT_IN = 1.0f;
constexpr float INTRO_TAP_DELAY = 0.75f;
constexpr float INTRO_LINE1_HOLD = 2.25f;
constexpr float INTRO_LINE2_AFTER = 0.1f;
constexpr float INTRO_LINE3_AFTER = 1.0f;
constexpr float INTRO_LINES_HOLD = 2.0f;
constexpr float INTRO_OUT = 0.5f;
constexpr float INTRO_BACKGROUND_OUT = 1.0f;

// A missing group or graphic counts as fully opaque, so callers can read a target alpha without a
// check of their own.
float IntroGroupAlpha(const Platform::Engine::CanvasGroup* group) { return group != nullptr ? group->Alpha() : 1.0f; }
float IntroGraphicAlpha(const Platform::Engine::Graphic* graphic) { return graphic != nullptr ? graphic->GetColor().a : 1.0f; }

// The wave effect's particle materials from their alpha to `alpha`; nothing without an effect.
Tween::Sequence FadeWave(VFXController* wave, float alpha, float seconds) {
    // The interval stands in for the fade's length. Without it the intro's first step would last
    // only the background's 0.5 s instead of 1 s, and the lines would come early.
    if (wave == nullptr) return Tween::NewSequence().AppendInterval(seconds);
    return BaseAnimation::FadeParticleMaterials(wave->GetVFXModel({}), seconds, alpha, false, 0);
}

}  // namespace

Tween::Sequence FirstOpeningTextAnimation::AnimateOpeningText(std::shared_ptr<FirstOpeningTextAnimationModel> model) {
    SetModel(model);
    _soundBarSequences = AnimateSoundBars(model->soundBarArray);
    // The present alphas are the targets of the fade-in, so they have to be read before the lines
    // below overwrite them. A background laid out at 0.8 starts at 1 and settles at 0.8, while
    // hint and bars rise from 0 to their own values.
    const float backgroundAlpha = IntroGraphicAlpha(model->backgroundImage);
    const float hintAlpha = IntroGraphicAlpha(model->betterWithSoundText);
    const float barsAlpha = IntroGroupAlpha(model->soundBarCanvasGroup);
    SetImageAlpha(model->backgroundImage, 1);
    SetTextAlpha(model->betterWithSoundText, 0);
    SetCanvasGroupAlpha(model->soundBarCanvasGroup, 0);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(FadeWave(model->introWaveVFX, 1, INTRO_WAVE_IN));
    sequence.Join(PT::GraphicAlpha(model->backgroundImage, backgroundAlpha, INTRO_BACKGROUND_IN));
    sequence.AppendCallback([model] { SafeRun(model->fadeInText1Action); });
    sequence.Join(PT::GraphicAlpha(model->betterWithSoundText, hintAlpha, INTRO_HINT_IN));
    sequence.Join(PT::GroupAlpha(model->soundBarCanvasGroup, barsAlpha, INTRO_HINT_IN));
    sequence.AppendInterval(INTRO_TAP_DELAY);
    sequence.AppendCallback([model] {
        if (model->enableTapToSkip) model->enableTapToSkip();
    });
    sequence.AppendInterval(INTRO_LINE1_HOLD);
    sequence.AppendCallback([model] { SafeRun(model->fadeOutText1Action); });
    sequence.AppendInterval(INTRO_LINE2_AFTER);
    sequence.AppendCallback([model] { SafeRun(model->fadeInText2Action); });
    sequence.AppendInterval(INTRO_LINE3_AFTER);
    sequence.AppendCallback([model] { SafeRun(model->fadeInText3Action); });
    sequence.AppendInterval(INTRO_LINES_HOLD);
    sequence.AppendCallback([model] { SafeRun(model->fadeOutText2Action); });
    sequence.AppendCallback([model] { SafeRun(model->fadeOutText3Action); });
    sequence.Join(PT::GraphicAlpha(model->betterWithSoundText, 0, INTRO_OUT));
    sequence.Join(PT::GroupAlpha(model->soundBarCanvasGroup, 0, INTRO_OUT));
    sequence.Join(FadeWave(model->introWaveVFX, 0, INTRO_OUT));
    // Runs while the background is still at its resting alpha, just before it begins to fade and
    // uncover what lies behind.
    sequence.AppendCallback([model] {
        if (model->onMidCallback) model->onMidCallback();
    });
    sequence.Append(PT::GraphicAlpha(model->backgroundImage, 0, INTRO_BACKGROUND_OUT));
    sequence.OnComplete([model] {
        if (model->onCompleteCallback) model->onCompleteCallback();
    });
    sequence.SetEase(Tween::Ease::Linear);
    return sequence;
}

std::vector<Tween::Sequence> FirstOpeningTextAnimation::AnimateSoundBars(const std::vector<RectTransform*>& bars) {
    std::vector<Tween::Sequence> sequences;
    for (RectTransform* bar : bars) sequences.push_back(SingleBarSequence(bar));
    return sequences;
}

Tween::Sequence FirstOpeningTextAnimation::SingleBarSequence(RectTransform* bar) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (bar == nullptr) return sequence;
    const float width = bar->SizeDelta().x;
    // The bar first moves away from its present height: one 30 high goes to BAR_LOW and then
    // BAR_HIGH, while one of exactly 10 counts as low and goes the other way round. Bars of
    // different heights therefore move against each other.
    const bool high = bar->SizeDelta().y > 10;
    const float first = high ? BAR_LOW : BAR_HIGH;
    const float second = high ? BAR_HIGH : BAR_LOW;
    sequence.Append(PT::SizeDelta(bar, {width, first}, BAR_LEG).SetEase(Tween::Ease::InOutCubic));
    sequence.Append(PT::SizeDelta(bar, {width, second}, BAR_LEG).SetEase(Tween::Ease::InOutCubic));
    sequence.SetEase(Tween::Ease::Linear);
    // Repeats without end, playing every second pass backwards so the height does not jump between
    // passes.
    sequence.SetLoops(-1, Tween::LoopType::Yoyo);
    return sequence;
}

// The loops never finish by themselves, so this has to be called when the bars are no longer
// needed. Clearing the list makes a second call do nothing.
void FirstOpeningTextAnimation::KillSoundBarTween() {
    for (Tween::Sequence& sequence : _soundBarSequences) {
        if (!sequence.IsEmpty()) sequence.Kill();
    }
    _soundBarSequences.clear();
}

}  // namespace Game
