/*
 * Builds the appear, flash and disappear sequences of a two-circle hint mark. Each builder stores
 * the model through SetModel and returns a new sequence for the caller to run or place. Appearing
 * animates the outer circle's scale, while the other two change the colour or alpha of both
 * circles.
 */
#include "game/presentation/CellHintIndicatorAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr float INDICATOR_GROW_AFTER = 0.5f;
constexpr float INDICATOR_GROW_SECONDS = 1;
constexpr float INDICATOR_FLASH_SECONDS = 0.35f;
constexpr float INDICATOR_FADE_SECONDS = 0.2f;
constexpr Color INDICATOR_WHITE{1, 1, 1, 1};

}  // namespace

void CellHintIndicatorAnimation::HintIndicatorAppearOnStartCallback(const HintIndicatorAnimationModel& model) {
    // The growth runs from this zero scale to 1. It is set when the sequence starts, not when it
    // is built, so the circle keeps its look until then.
    if (model.indicatorOuterCircleRt != nullptr) model.indicatorOuterCircleRt->SetLocalScale({0, 0, 0});
}

Tween::Sequence CellHintIndicatorAnimation::AnimateHintIndicatorAppear(std::shared_ptr<HintIndicatorAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    // The captured shared pointer keeps the model alive until the callback has run.
    sequence.AppendCallback([model] { HintIndicatorAppearOnStartCallback(*model); });
    sequence.AppendInterval(INDICATOR_GROW_AFTER);
    // The preset gives the ease only: the growth always takes a second.
    auto grow = PT::LocalScale(model->indicatorOuterCircleRt, {1, 1, 1}, INDICATOR_GROW_SECONDS);
    sequence.Append(model->indicatorAppearScalePreset.ApplyEase(grow));
    return sequence;
}

Tween::Sequence CellHintIndicatorAnimation::AnimateHintIndicatorIdle(std::shared_ptr<HintIndicatorAnimationModel> model) {
    SetModel(model);
    Image* outer = model->indicatorOuterCircleImage;
    Image* inner = model->indicatorInnerCircleImage;
    // Resting colours are read while building, so build this with the circles at rest: during a
    // flash, a whitened colour would be taken as the one to return to. White stands in for a
    // missing image.
    const Color outerColor = outer != nullptr ? outer->GetColor() : INDICATOR_WHITE;
    const Color innerColor = inner != nullptr ? inner->GetColor() : INDICATOR_WHITE;
    Tween::Sequence sequence = Tween::NewSequence();
    // The inner circle turns white over 0 to 0.35 s and returns by 0.7 s. The outer one runs 0.15
    // s later, from 0.15 to 0.5 s, and is back at 0.85 s.
    sequence.Insert(0, PT::GraphicColor(inner, INDICATOR_WHITE, INDICATOR_FLASH_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(0.15f, PT::GraphicColor(outer, INDICATOR_WHITE, INDICATOR_FLASH_SECONDS).SetEase(Tween::Ease::Linear));
    // Each circle back to its own colour (not the other's, which would leave them exchanged).
    sequence.Insert(0.35f, PT::GraphicColor(inner, innerColor, INDICATOR_FLASH_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(0.5f, PT::GraphicColor(outer, outerColor, INDICATOR_FLASH_SECONDS).SetEase(Tween::Ease::Linear));
    return sequence;
}

Tween::Sequence CellHintIndicatorAnimation::AnimateHintIndicatorDisappear(std::shared_ptr<HintIndicatorAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(PT::GraphicAlpha(model->indicatorOuterCircleImage, 0, INDICATOR_FADE_SECONDS).SetEase(Tween::Ease::Linear));
    // Joined, so both circles fade during the same 0.2 s.
    sequence.Join(PT::GraphicAlpha(model->indicatorInnerCircleImage, 0, INDICATOR_FADE_SECONDS).SetEase(Tween::Ease::Linear));
    return sequence;
}

}  // namespace Game
