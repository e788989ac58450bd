/*
 * Builds the offer panel's opening, its change to the rewarded state and the appearance of single
 * offer cards. The opening and the cards place their parts at absolute times and share
 * FadeBubblePart, which hides a graphic at once and fades it back to the alpha it had. The state
 * change instead chains fade-out, text swap and fade-in, so its order comes from appending.
 * Callbacks and tweens that run later hold ObjectRefs and copies, so the model passed in need not
 * outlive the call.
 */
#include "game/animations/OfferPanelAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;

// The graphic from alpha 0 back to its own alpha over `seconds`, inserted at `at`.
void FadeBubblePart(Platform::Tween::Sequence& sequence, Graphic* graphic, float at, float seconds) {
    if (graphic == nullptr) return;
    const ObjectRef<Graphic> target(graphic);
    Platform::Engine::Color color = graphic->GetColor();
    // The own alpha must be read before it is cleared, as it is the fade's target: a graphic at
    // 0.6 goes from 0 to 0.6, not to 1.
    const float alpha = color.a;
    color.a = 0;
    graphic->SetColor(color);
    sequence.Insert(at, Platform::Tween::Value<float>(0.0f, alpha, seconds, [target](const float& value) {
        if (!target) return;
        // The colour is read again at each step and only its alpha replaced, so a tint changed
        // during the fade is kept.
        Platform::Engine::Color current = target->GetColor();
        current.a = value;
        target->SetColor(current);
    }));
}

// The text from alpha 0 to its own alpha, inserted at `at`.
void FadeTextIn(Platform::Tween::Sequence& sequence, Platform::Engine::Text* text, float at, float seconds) {
    FadeBubblePart(sequence, text, at, seconds);
}

}  // namespace

Platform::Tween::Sequence OfferPanelAnimation::AnimateOfferPanelIn(const OfferPanelAnimationModel& model) {
    if (AnimationRecording::IsOn()) PanelCalls().emplace_back("in");
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // Hidden from the call on, although its fade starts only at 0.6 s.
    if (model.coinHolderCanvasGroup != nullptr) model.coinHolderCanvasGroup->SetAlpha(0);
    if (model.fadePanel != nullptr) {
        sequence.Insert(0, model.fadePanel->AnimatePanelFadeIn(PANEL_FADE_SECONDS, Platform::Tween::Ease::OutQuad));
    }
    FadeTextIn(sequence, model.titleText, TITLES_AT, TITLES_SECONDS);
    FadeTextIn(sequence, model.subTitleText, TITLES_AT, TITLES_SECONDS);
    // Runs during the call, while enabling waits for the callback at 0.3 s, so the button cannot
    // be enabled before the sequence gets there.
    if (model.disableCloseButton) model.disableCloseButton();
    const ObjectRef<Platform::Engine::RectTransform> close(model.panelCloseButtonRt);
    const bool hasClose = model.panelCloseButtonRt != nullptr;
    if (hasClose) model.panelCloseButtonRt->SetLocalScale({0, 0, 1});
    // The enable callback is copied and runs even when the model has no button rectangle; only the
    // scaling depends on one.
    sequence.InsertCallback(CLOSE_BUTTON_AT, [close, hasClose, enable = model.enableCloseButton] {
        if (hasClose && close) close->SetLocalScale({1, 1, 1});
        if (enable) enable();
    });
    FadeTextIn(sequence, model.footerText, FOOTER_AT, TITLES_SECONDS);
    if (model.coinHolderCanvasGroup != nullptr) {
        sequence.Insert(COIN_HOLDER_AT, PresentationTweens::GroupAlpha(model.coinHolderCanvasGroup, 1, COIN_HOLDER_SECONDS));
    }
    return sequence;
}

Platform::Tween::Sequence OfferPanelAnimation::AnimateOfferPanelNewState(const OfferPanelAnimationModel& model) {
    if (AnimationRecording::IsOn()) PanelCalls().emplace_back("new state");
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    for (Platform::Engine::Text* text : {model.titleText, model.subTitleText}) {
        // Joined, so both texts fade out together.
        if (text != nullptr) sequence.Join(PresentationTweens::GraphicAlpha(text, 0, NEW_STATE_FADE_SECONDS));
    }
    const ObjectRef<Platform::Engine::Text> title(model.titleText);
    const ObjectRef<Platform::Engine::Text> subtitle(model.subTitleText);
    // Placed between the fades, so the texts change while they are transparent. The whole model is
    // captured by value, because its strings and callback are needed after this function has
    // returned.
    sequence.AppendCallback([model, title, subtitle] {
        if (model.enableCloseButton) model.enableCloseButton();
        if (title) title->SetText(model.rewardedTitle);
        if (subtitle) {
            subtitle->SetText(model.rewardedDescription);
            // A subtitle that was inactive until now appears with the rewarded description.
            subtitle->GetGameObject().SetActive(true);
        }
    });
    bool first = true;
    for (Platform::Engine::Text* text : {model.titleText, model.subTitleText}) {
        if (text == nullptr) continue;
        auto fade = PresentationTweens::GraphicAlpha(text, 1, NEW_STATE_FADE_SECONDS);
        // The first text present is appended behind the swap and the next one joins it. Choosing
        // by presence keeps a lone subtitle behind the swap as well. With both texts, the fade-out
        // takes 0 to 0.15 s and the fade-in 0.15 to 0.3 s.
        if (first) {
            sequence.Append(fade);
        } else {
            sequence.Join(fade);
        }
        first = false;
    }
    return sequence;
}

Platform::Tween::Sequence OfferPanelAnimation::AnimateOfferBubble(const OfferPanelBubbleAnimationModel& model) {
    // Index 0 waits 0.1 s and index 3 waits 0.4 s, so the cards come in one after another.
    const float delay = BubbleDelay(model.offerIndex);
    if (AnimationRecording::IsOn()) Bubbles().push_back({model, delay});
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.bubbleRect != nullptr) {
        const ObjectRef<Platform::Engine::RectTransform> rect(model.bubbleRect);
        // Ties the sequence to the card's rectangle through a condition that turns false once the
        // rectangle is gone.
        sequence.SetLink([rect] { return rect != nullptr; });
        const Platform::Engine::Vector2 place = model.bubbleRect->AnchoredPosition();
        // Lowered at once, so the card waits out its delay below its place: with a resting y of 40
        // it waits at 25.
        model.bubbleRect->SetAnchoredPosition({place.x, place.y - BUBBLE_RISE});
        sequence.Insert(delay, Platform::Tween::Value<float>(place.y - BUBBLE_RISE, place.y, model.inPreset.duration,
                                                             [rect, place](const float& y) {
                                                                 // Writes the x read at the call on each step, so a
                                                                 // sideways move made during the slide is
                                                                 // overwritten.
                                                                 if (rect) rect->SetAnchoredPosition({place.x, y});
                                                             })
                                   .SetEase(model.inPreset.ease));
    }
    for (Graphic* image : {static_cast<Graphic*>(model.backgroundImage), static_cast<Graphic*>(model.iconImage),
                           static_cast<Graphic*>(model.patternImage), static_cast<Graphic*>(model.currencyImage),
                           static_cast<Graphic*>(model.buttonBackgroundImage), static_cast<Graphic*>(model.maskImage),
                           static_cast<Graphic*>(model.buttonIconImage), static_cast<Graphic*>(model.noAdBackgroundImage),
                           static_cast<Graphic*>(model.noAdHaloImage)}) {
        // Null entries are skipped inside FadeBubblePart, so a card may lack any of these images.
        FadeBubblePart(sequence, image, delay, IMAGE_FADE_SECONDS);
    }
    for (Graphic* text : {static_cast<Graphic*>(model.countText), static_cast<Graphic*>(model.buttonText),
                          static_cast<Graphic*>(model.firstTimeText)}) {
        // For index 2 the images finish at 0.3 + 0.25 = 0.55 s and the texts at 0.8 s.
        FadeBubblePart(sequence, text, delay, TEXT_FADE_SECONDS);
    }
    return sequence;
}

}  // namespace Game
