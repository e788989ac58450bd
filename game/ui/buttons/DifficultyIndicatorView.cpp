/*
 * Prepares a text badge in a hidden state and then plays its opening as one tween sequence.
 * SetDifficulty must run before Show or AnimateOpening, because it stores the full width and the
 * final colour they animate to. The sequence works on values copied when it is built and on
 * ObjectRef handles, so it needs nothing from the view itself while it plays.
 */
#include "game/ui/buttons/DifficultyIndicatorView.h"

#include <stdexcept>
#include <string>

#include "framework/injection/Injector.h"
#include "game/profile/language/LanguageService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Culture.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;

// Changes alpha and keeps the other channels, so fading does not disturb the badge colour. Null is
// accepted, which lets callers pass parts that are not set.
void SetAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

Platform::Tween::Tweener Fade(Graphic* graphic, float from, float to, float seconds) {
    const ObjectRef<Graphic> ref(graphic);
    return Platform::Tween::Value<float>(from, to, seconds, [ref](const float& alpha) {
               if (ref) SetAlpha(ref.Get(), alpha);
           }).SetEase(Platform::Tween::Ease::Linear);
}

// Upper case in the culture of the game language (the process's culture when it has none or ICU
// cannot read its name).
std::string UpperCase(const std::string& text, const LanguageService* languages) {
    const std::string name = languages != nullptr ? languages->GetCultureName() : std::string();
    try {
        // The culture changes the result: in Turkish a small i becomes a dotted capital İ, not I.
        return name.empty() ? Platform::Culture::Current().ToUpper(text) : Platform::Culture(name).ToUpper(text);
    } catch (const std::invalid_argument&) {
        return Platform::Culture::Current().ToUpper(text);
    }
}

}  // namespace

// UpperCase accepts a null service, so the badge also works without one.
void DifficultyIndicatorView::Inject(Lanmere::Tandrel::Injector& in) { in(_languageService, false); }

void DifficultyIndicatorView::SetDifficulty(const DifficultyIndicatorModel& model) {
    if (difficultyText != nullptr) difficultyText->SetText(UpperCase(model.Text, _languageService));
    if (backgroundImage != nullptr) backgroundImage->SetColor(model.BadgeColor);
    _finalColor = model.FinalColor;
    // This must follow SetColor, which writes the alpha too and would make the background visible
    // again.
    SetAlpha(backgroundImage, 0);
    SetAlpha(difficultyText, 0);
    GetGameObject().SetActive(true);
    // Measured last, once the new text is in place. A preferred width of 100 gives a full width of
    // 130.
    FitToText();
}

void DifficultyIndicatorView::FitToText() {
    // The text lays itself out again when asked for its measure.
    _fullWidth = (difficultyText != nullptr ? difficultyText->PreferredWidth() : 0.0f) + HORIZONTAL_PADDING;
}

void DifficultyIndicatorView::Show() {
    GetGameObject().SetActive(true);
    AnimateOpening();
}

// With each SetDelay added to the insertion point, the background fades in from 0.85 to 1.10 s and
// the width grows until 1.51 s. The text fades from 0.95 to 1.20 s and scales until 1.61 s. The
// colour settles from 1.85 to 3.10 s, after the fade has ended, so the two do not write the
// background's alpha at the same time.
Platform::Tween::Sequence DifficultyIndicatorView::AnimateOpening() {
    using namespace Platform::Engine;
    using Platform::Tween::Ease;
    const ObjectRef<RectTransform> textRect(difficultyText != nullptr ? difficultyText->GetRectTransform() : nullptr);
    // The start scale is written now because the tween that drives it begins only after the
    // delays.
    if (textRect) textRect.Get()->SetLocalScale({START_TEXT_SCALE, START_TEXT_SCALE, 1});

    const ObjectRef<RectTransform> indicator(indicatorRectTransform);
    // Only the width is animated; the height is read once and written back with each step.
    const float height = indicatorRectTransform != nullptr ? indicatorRectTransform->SizeDelta().y : 0.0f;
    const float full = _fullWidth;
    const Ease ease = animationPreset.ease;

    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // For a full width of 130 the badge starts at 97.5.
    sequence.Insert(OPENING_DELAY, Platform::Tween::Value<float>(START_WIDTH_SHARE * full, full, WIDEN_SECONDS, [indicator, height](const float& w) {
                        if (indicator) indicator.Get()->SetSizeDelta({w, height});
                    }).SetEase(ease));
    sequence.Insert(OPENING_DELAY, Fade(backgroundImage, 0, 1, FADE_SECONDS));
    sequence.Insert(OPENING_DELAY, Platform::Tween::Value<float>(START_TEXT_SCALE, 1.0f, WIDEN_SECONDS, [textRect](const float& s) {
                      if (textRect) textRect.Get()->SetLocalScale({s, s, 1});
                  })
                      .SetEase(ease)
                      .SetDelay(TEXT_DELAY));
    sequence.Insert(OPENING_DELAY, Fade(difficultyText, 0, 1, FADE_SECONDS).SetDelay(TEXT_DELAY));
    const ObjectRef<Graphic> background(backgroundImage);
    // A copy, so a later SetDifficulty does not change the target of a sequence already running.
    const Color finalColor = _finalColor;
    sequence.Insert(OPENING_DELAY, Platform::Tween::To<Color>([background] { return background ? background.Get()->GetColor() : Color{}; },
                                             [background](const Color& c) {
                                                 if (background) background.Get()->SetColor(c);
                                             },
                                             finalColor, SETTLE_SECONDS)
                      .SetEase(ease)
                      .SetDelay(SETTLE_DELAY));
    return sequence;
}

void DifficultyIndicatorView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(difficultyText);
    map.Remap(backgroundImage);
    map.Remap(indicatorRectTransform);
}

}  // namespace Game
