/*
 * Builds the extra-words popup's entrance as one sequence: the fade panel, background, title and
 * subtitle start together at 0, and the words follow one by one. Each graphic is made transparent
 * during the call itself, so nothing shows at full alpha before its tween starts.
 */
#include "game/animations/ExtraWordsPanelAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// The graphic from alpha 0 back to its own alpha, inserted at `at`.
void FadeWordsPart(Platform::Tween::Sequence& sequence, Platform::Engine::Graphic* graphic, float at, float seconds) {
    if (graphic == nullptr) return;
    // Read before the alpha is zeroed below, because this value is the tween's target; read
    // afterwards it would be 0 and the graphic would stay invisible.
    const float own = graphic->GetColor().a;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = 0;
    graphic->SetColor(color);
    sequence.Insert(at, PresentationTweens::GraphicAlpha(graphic, own, seconds));
}

}  // namespace

Platform::Tween::Sequence ExtraWordsPanelAnimation::AnimateExtraWordsPanelIn(const ExtraWordsPanelAnimationModel& model) {
    ++Openings();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.fadePanel != nullptr) sequence.Insert(0, model.fadePanel->AnimatePanelFadeIn(FADE_SECONDS, Platform::Tween::Ease::OutQuad));
    FadeWordsPart(sequence, model.extraWordsBg, 0, PART_SECONDS);
    FadeWordsPart(sequence, model.titleText, 0, PART_SECONDS);
    FadeWordsPart(sequence, model.subTitleText, 0, PART_SECONDS);
    // Three words start at 0.3, 0.35 and 0.4 s, so the last ends at 0.7 s. A null word still uses
    // up its step.
    float at = PART_SECONDS;
    for (Platform::Engine::Text* word : model.words) {
        FadeWordsPart(sequence, word, at, PART_SECONDS);
        at += WORD_STEP;
    }
    return sequence;
}

}  // namespace Game
