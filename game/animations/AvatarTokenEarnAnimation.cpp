#include "game/animations/AvatarTokenEarnAnimation.h"

#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/IMinigameHolderCard.h"
#include "game/presentation/AnimationRecording.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/GraphicFade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
namespace Tween = Platform::Tween;

constexpr float TOKEN_RISE = 15;
constexpr float TOKEN_TEXT_DROP = 3;
constexpr float TOKEN_TEXT_RISE = 2;
constexpr float TOKEN_CARD_START_SCALE = 0.8f;
constexpr float TOKEN_CARD_SCALE = 1.1f;
constexpr float TOKEN_TEXT_START_SCALE = 0.5f;
constexpr float TOKEN_GLOW_ALPHA = 0.75f;
constexpr float TOKEN_GLOW_DIM_ALPHA = 0.5f;
constexpr float TOKEN_FLIGHT_SCALE = 0.5f;
constexpr float TOKEN_FLIGHT_OFFSET = 5;
constexpr float TOKEN_TARGET_SCALE = 1.1f;
constexpr float TOKEN_FLASH_SECONDS = 0.5f;

void SetTokenScale(const ObjectRef<RectTransform>& rect, float scale) {
    if (rect) rect.Get()->SetLocalScale({scale, scale, 1});
}

Tween::Tweener TokenScaleTo(const ObjectRef<RectTransform>& rect, float to, float seconds) {
    return Tween::To<float>([rect] { return rect ? rect.Get()->LocalScale().x : 1.0f; },
                            [rect](const float& scale) { SetTokenScale(rect, scale); }, to, seconds);
}

Tween::Tweener TokenMoveTo(const ObjectRef<RectTransform>& rect, Vector2 to, float seconds) {
    return Tween::To<Vector2>([rect] { return rect ? rect.Get()->AnchoredPosition() : Vector2{}; },
                              [rect](const Vector2& position) {
                                  if (rect) rect.Get()->SetAnchoredPosition(position);
                              },
                              to, seconds);
}

RectTransform* RectOf(const Graphic* graphic) {
    return graphic != nullptr ? graphic->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void ClearToken(Graphic* graphic) {
    if (graphic != nullptr) graphic->SetColor(ColorHelper::SetAlpha01(graphic->GetColor(), 0));
}

// An image's colour to white and back to `back`, each leg 0.5 s.
void FlashWhite(Image* image, Color back) {
    const ObjectRef<Image> ref(image);
    if (!ref) return;
    Tween::Sequence flash = Tween::NewSequence();
    const auto leg = [ref](Color to) {
        return Tween::To<Color>([ref] { return ref ? ref.Get()->GetColor() : Color{}; },
                                [ref](const Color& color) {
                                    if (ref) ref.Get()->SetColor(color);
                                },
                                to, TOKEN_FLASH_SECONDS)
            .SetEase(Tween::Ease::Linear);
    };
    flash.Append(leg({1, 1, 1, 1}));
    flash.Append(leg(back));
}

void Arrive(const AvatarTokenEarnAnimationModel& model) {
    const ObjectRef<RectTransform> target(model.targetTransform);
    if (target) {
        Tween::Sequence swell = Tween::NewSequence();
        swell.Append(TokenScaleTo(target, TOKEN_TARGET_SCALE, 0.5f).SetEase(model.soviAppearPreset.ease));
        swell.Append(TokenScaleTo(target, 1, 0.35f).SetEase(Tween::Ease::InOutSine));
    }
    // The border ends in the icon's colour.
    const Color icon = model.iconImage != nullptr ? model.iconImage->GetColor() : Color{1, 1, 1, 1};
    FlashWhite(model.iconImage, icon);
    FlashWhite(model.borderImage, icon);
}

}  // namespace

Tween::Sequence AvatarTokenEarnAnimation::AnimateAvatarTokenEarn(const AvatarTokenEarnAnimationModel& model) {
    if (AnimationRecording::IsOn()) Requests().push_back(model);
    Tween::Sequence sequence = Tween::NewSequence();
    IMinigameHolderCard* card = model.minigameHolderCard;
    const ObjectRef<RectTransform> cardRect(card != nullptr ? card->GetRectTransform() : nullptr);
    Image* glow = card != nullptr ? card->GetGlowImage() : nullptr;
    Image* cardImage = card != nullptr ? card->GetCardImage() : nullptr;
    Platform::Engine::Text* text = card != nullptr ? card->GetCardText() : nullptr;
    const ObjectRef<RectTransform> cardImageRect(RectOf(cardImage));
    const ObjectRef<RectTransform> textRect(RectOf(text));
    const ObjectRef<RectTransform> target(model.targetTransform);

    // The halo lights on the icon at once.
    ObjectRef<GameObject> halo;
    if (model.haloVfxController != nullptr) {
        GameObject* parent = model.iconImage != nullptr ? &model.iconImage->GetGameObject() : nullptr;
        halo = ObjectRef<GameObject>(&GameObject::Instantiate(*model.haloVfxController, parent));
        halo.Get()->SetActive(true);
    }
    const ObjectRef<GameObject> cardObject(cardRect ? &cardRect.Get()->GetGameObject() : nullptr);
    const auto clear = [halo, cardObject] {
        if (halo) GameObject::Destroy(*halo.Get());
        if (cardObject) GameObject::Destroy(*cardObject.Get());
    };

    ClearToken(glow);
    ClearToken(cardImage);
    ClearToken(text);
    SetTokenScale(cardImageRect, TOKEN_CARD_START_SCALE);
    SetTokenScale(textRect, TOKEN_TEXT_START_SCALE);
    if (cardRect) {
        const Vector2 at = cardRect.Get()->AnchoredPosition();
        cardRect.Get()->SetAnchoredPosition({at.x, at.y - TOKEN_RISE});
        sequence.Insert(0, Tween::Value<float>(at.y - TOKEN_RISE, 0, 0.5f, [cardRect](const float& y) {
                               if (cardRect) cardRect.Get()->SetAnchoredPosition({cardRect.Get()->AnchoredPosition().x, y});
                           }).SetEase(model.soviAppearPreset.ease));
    }
    if (textRect) {
        const Vector2 at = textRect.Get()->AnchoredPosition();
        textRect.Get()->SetAnchoredPosition({at.x, at.y - TOKEN_TEXT_DROP});
        sequence.Insert(0.15f, TokenScaleTo(textRect, 1, 1).SetEase(model.soviAppearPreset.ease));
        sequence.Insert(0.15f, TokenMoveTo(textRect, {at.x, TOKEN_TEXT_RISE}, 1).SetEase(model.soviAppearPreset.ease));
    }
    if (glow != nullptr) {
        sequence.Insert(0, GraphicFade::To(glow, TOKEN_GLOW_ALPHA, 0.35f).SetEase(Tween::Ease::Linear));
        sequence.Insert(0.65f, GraphicFade::To(glow, TOKEN_GLOW_DIM_ALPHA, 0.25f).SetEase(Tween::Ease::OutSine));
    }
    if (cardImage != nullptr) {
        sequence.Insert(0, GraphicFade::To(cardImage, 1, 0.35f).SetEase(Tween::Ease::Linear));
        sequence.Insert(0.85f, GraphicFade::To(cardImage, 0, 0.14f).SetEase(Tween::Ease::Linear));
    }
    sequence.Insert(0, TokenScaleTo(cardImageRect, TOKEN_CARD_SCALE, 0.5f).SetEase(model.soviAppearPreset.ease));
    if (text != nullptr) {
        sequence.Insert(0.15f, GraphicFade::To(text, 1, 0.25f).SetEase(Tween::Ease::Linear));
        sequence.Insert(0.65f, GraphicFade::To(text, 0, 0.25f).SetEase(Tween::Ease::OutSine));
    }
    if (cardRect && target) {
        const Vector2 goal = target.Get()->AnchoredPosition();
        Tween::Tweener shrink = TokenScaleTo(cardRect, TOKEN_FLIGHT_SCALE, FLIGHT_SECONDS);
        Tween::Tweener fly = TokenMoveTo(cardRect, {goal.x + TOKEN_FLIGHT_OFFSET, goal.y}, FLIGHT_SECONDS);
        if (model.visualFlyCurve) {
            shrink.SetEase(model.visualFlyCurve);
            fly.SetEase(model.visualFlyCurve);
        }
        sequence.Insert(FLIGHT_AT, shrink);
        sequence.Insert(FLIGHT_AT, fly);
    }
    sequence.InsertCallback(ARRIVAL_AT, [model] { Arrive(model); });
    sequence.InsertCallback(END_SECONDS, [onComplete = model.onCompleteAction, clear] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        clear();
    });
    sequence.OnKill(clear);
    return sequence;
}

}  // namespace Game
