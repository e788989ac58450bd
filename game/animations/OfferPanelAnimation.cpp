#include "game/animations/OfferPanelAnimation.h"

#include "platform/engine/ObjectRef.h"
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
    const float alpha = color.a;
    color.a = 0;
    graphic->SetColor(color);
    sequence.Insert(at, Platform::Tween::Value<float>(0.0f, alpha, seconds, [target](const float& value) {
        if (!target) return;
        Platform::Engine::Color current = target->GetColor();
        current.a = value;
        target->SetColor(current);
    }));
}

}  // namespace

Platform::Tween::Sequence OfferPanelAnimation::AnimateOfferBubble(const OfferPanelBubbleAnimationModel& model) {
    const float delay = BubbleDelay(model.offerIndex);
    Bubbles().push_back({model, delay});
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.bubbleRect != nullptr) {
        const ObjectRef<Platform::Engine::RectTransform> rect(model.bubbleRect);
        sequence.SetLink([rect] { return rect != nullptr; });
        const Platform::Engine::Vector2 place = model.bubbleRect->AnchoredPosition();
        model.bubbleRect->SetAnchoredPosition({place.x, place.y - BUBBLE_RISE});
        sequence.Insert(delay, Platform::Tween::Value<float>(place.y - BUBBLE_RISE, place.y, model.inPreset.duration,
                                                             [rect, place](const float& y) {
                                                                 if (rect) rect->SetAnchoredPosition({place.x, y});
                                                             })
                                   .SetEase(model.inPreset.ease));
    }
    for (Graphic* image : {static_cast<Graphic*>(model.backgroundImage), static_cast<Graphic*>(model.iconImage),
                           static_cast<Graphic*>(model.patternImage), static_cast<Graphic*>(model.currencyImage),
                           static_cast<Graphic*>(model.buttonBackgroundImage), static_cast<Graphic*>(model.maskImage),
                           static_cast<Graphic*>(model.buttonIconImage), static_cast<Graphic*>(model.noAdBackgroundImage),
                           static_cast<Graphic*>(model.noAdHaloImage)}) {
        FadeBubblePart(sequence, image, delay, IMAGE_FADE_SECONDS);
    }
    for (Graphic* text : {static_cast<Graphic*>(model.countText), static_cast<Graphic*>(model.buttonText),
                          static_cast<Graphic*>(model.firstTimeText)}) {
        FadeBubblePart(sequence, text, delay, TEXT_FADE_SECONDS);
    }
    return sequence;
}

}  // namespace Game
