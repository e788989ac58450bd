/*
 * Builds the tween sequences that answer a released word and hands each one back to the caller.
 * The shake and the swell share one path: store the model, kill the tweens still aimed at the same
 * targets, chain the steps and end in a static completion function. Their completion lambdas hold
 * a copy of the shared model pointer, so the model lives on even if the caller drops its own. The
 * extra-word collapse kills nothing and sets no completion; it divides its work between the
 * returned sequence and loose tweens on the letters.
 */
#include "game/presentation/WordPreviewAnimation.h"

#include <vector>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr float SWELL_SCALE = 1.3f;
constexpr float SWELL_SECONDS = 0.2f;
constexpr float COLLAPSE_SIZE = 60;
// Shared by the preview's shrink and the letters' own tweens, so both set off together at 0.2 s;
// the shrink then ends at 0.38 s and the gathering at 0.43 s.
constexpr float COLLAPSE_DELAY = 0.2f;

}  // namespace

// Takes the model as an argument instead of reading the stored one, so a sequence that ends after
// SetModel took another model still reports to the callback it was started with.
void WordPreviewAnimation::InvalidWordAnimationOnCompleteCallback(const WordPreviewAnimationModel& model) {
    if (model.onCompleteCallback) Lanmere::Tandrel::Tools::SafeInvoke(model.onCompleteCallback);
}

// The callback still finds the preview swollen to 1.3; the scale is then set directly, without a
// tween.
void WordPreviewAnimation::ValidWordAnimationOnCompleteCallback(const WordPreviewAnimationModel& model) {
    if (model.onCompleteCallback) Lanmere::Tandrel::Tools::SafeInvoke(model.onCompleteCallback);
    if (model.wordPreviewRt != nullptr) model.wordPreviewRt->SetLocalScale({1, 1, 1});
}

Tween::Sequence WordPreviewAnimation::AnimateInvalidWord(std::shared_ptr<WordPreviewAnimationModel> model) {
    SetModel(model);
    RectTransform* parent = model->wordPreviewParentRt;
    // Has to come before the new sequence is tagged with the same parent, or it would kill the
    // shake being built.
    if (parent != nullptr) Tween::KillByTarget(parent);
    Tween::Sequence sequence = Tween::NewSequence();
    // The sequence belongs to the parent too, so that the next shake stops it.
    sequence.SetTarget(parent);
    // The targets are positions, not offsets, so a shake that starts where another was cut off
    // still ends at x = 0.
    sequence.Append(PT::AnchoredX(parent, 3, 0.05f).SetEase(Tween::Ease::InOutSine));
    sequence.Append(PT::AnchoredX(parent, -5, 0.15f).SetEase(Tween::Ease::InOutSine));
    sequence.Append(PT::AnchoredX(parent, 0, 0.16f).SetEase(Tween::Ease::InOutSine));
    sequence.OnComplete([model] { InvalidWordAnimationOnCompleteCallback(*model); });
    return sequence;
}

Tween::Sequence WordPreviewAnimation::AnimateValidWord(std::shared_ptr<WordPreviewAnimationModel> model) {
    SetModel(model);
    // The sequence is tagged with the rectangle alone, hence the separate kill for whatever still
    // fades the background.
    if (model->wordPreviewRt != nullptr) Tween::KillByTarget(model->wordPreviewRt);
    if (model->wordPreviewBg != nullptr) Tween::KillByTarget(model->wordPreviewBg);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.SetEase(Tween::Ease::InOutSine);
    sequence.SetTarget(model->wordPreviewRt);
    sequence.Append(PT::UniformScale(model->wordPreviewRt, SWELL_SCALE, SWELL_SECONDS));
    // Joined, the fade starts with the swell; appended, it would wait for it and the reaction
    // would last 0.4 s.
    sequence.Join(PT::GraphicAlpha(model->wordPreviewBg, 0, SWELL_SECONDS));
    sequence.OnComplete([model] { ValidWordAnimationOnCompleteCallback(*model); });
    return sequence;
}

Tween::Sequence WordPreviewAnimation::AnimateExtraWordPreview(std::shared_ptr<WordPreviewAnimationModel> model) {
    SetModel(model);
    // Two parallel lists: labels[i] belongs to letters[i]. A child without a rectangle enters
    // neither, and a letter without a label gets a null entry, so the indexes stay matched.
    std::vector<RectTransform*> letters;
    std::vector<Text*> labels;
    if (model->wordContainer != nullptr) {
        for (GameObject* child : model->wordContainer->GetGameObject().Children()) {
            RectTransform* rect = child->GetRectTransform();
            if (rect == nullptr) continue;
            letters.push_back(rect);
            const auto grandchildren = child->Children();
            labels.push_back(grandchildren.empty() ? nullptr : grandchildren.front()->GetComponent<Text>());
        }
    }
    // Needs the children in row order. With letters at x = -40, 0, 40 and 80 the middle is (-40 +
    // 80) / 2 = 20; a single letter gives its own x, and with no letters the 0 is never used.
    const float middle = letters.empty() ? 0.0f : (letters.front()->AnchoredPosition().x + letters.back()->AnchoredPosition().x) / 2;

    Tween::Sequence sequence = Tween::NewSequence();
    // The colour and the alpha both write the background, in this order.
    sequence.Insert(0, PT::GraphicColor(model->wordPreviewBg, {0, 1, 1, 1}, 0.23f).SetEase(Tween::Ease::InOutSine));
    sequence.Insert(0, PT::SizeDelta(model->wordPreviewRt, {COLLAPSE_SIZE, COLLAPSE_SIZE}, 0.18f)
                           .SetEase(Tween::Ease::InOutSine)
                           .SetDelay(COLLAPSE_DELAY));
    sequence.Insert(0, PT::GraphicAlpha(model->wordPreviewBg, 0, 0.1f).SetEase(Tween::Ease::Linear));
    // The letters gather on tweens of their own: stopping the sequence leaves them going.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Every letter takes the same time to the same x whatever its distance, so the outer ones
        // move faster.
        PT::AnchoredX(letters[i], middle, 0.23f).SetEase(Tween::Ease::InOutSine).SetDelay(COLLAPSE_DELAY);
        if (labels[i] != nullptr) PT::GraphicAlpha(labels[i], 0, 0.1f).SetEase(Tween::Ease::InOutSine).SetDelay(COLLAPSE_DELAY);
    }
    return sequence;
}

}  // namespace Game
