/*
 * Builds the flight of an earned token card to a target icon as one tween sequence, with a halo
 * beside it and an arrival step near its end. AnimateAvatarTokenEarn writes the start values at
 * once, then inserts each step at an absolute time. The halo and the tweens made in Arrive are not
 * added to that sequence and run by their own clocks. Tweens on rectangles and objects hold an
 * ObjectRef and test it at each step, because the card is destroyed when the sequence ends or is
 * killed.
 */
#include "game/animations/AvatarTokenEarnAnimation.h"

#include <cmath>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/IMinigameHolderCard.h"
#include "game/presentation/AnimationRecording.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/GraphicFade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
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
// An anchored y to end at, where the drop above is an offset from the text's place: text at y 0
// starts at -3 and rises 5 units to 2.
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

// No start value is given, so the tween begins from what the getter reads. Reading x alone is
// enough because SetTokenScale keeps x and y equal.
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

// Just the alpha goes to 0; the tint stays, so that a later fade brings the graphic back in its
// own colour.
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
    // `back` has to come from the caller: when this leg starts the image is white and no longer
    // holds its resting colour.
    flash.Append(leg(back));
}

// A particle system's object to a uniform scale (the default ease).
Tween::Tweener ParticleScaleTo(Platform::Engine::ParticleSystem* system, float to, float seconds) {
    const ObjectRef<GameObject> object(system != nullptr ? &system->GetGameObject() : nullptr);
    return Tween::To<float>([object] { return object ? object.Get()->LocalScale().x : 1.0f; },
                            [object](const float& scale) {
                                if (object) object.Get()->SetLocalScale({scale, scale, scale});
                            },
                            to, seconds);
}

// Runs from the callback at ARRIVAL_AT. Its tweens would not fit in the main sequence: the swell
// alone takes 0.5 + 0.5 + 0.35 = 1.35 s, while that sequence ends about 0.15 s after this call. A
// model without a card, target or icon skips the steps of that part.
void Arrive(const AvatarTokenEarnAnimationModel& model) {
    Image* glow = model.minigameHolderCard != nullptr ? model.minigameHolderCard->GetGlowImage() : nullptr;
    const ObjectRef<RectTransform> glowRect(RectOf(glow));
    if (glow != nullptr) {
        GraphicFade::To(glow, TOKEN_GLOW_ALPHA, 0.25f).SetEase(Tween::Ease::InSine);
        TokenScaleTo(glowRect, 1.25f, 0.25f).SetEase(Tween::Ease::InSine);
        GraphicFade::To(glow, 0, 0.25f).SetEase(Tween::Ease::InSine).SetDelay(0.5f);
    }
    const ObjectRef<RectTransform> target(model.targetTransform);
    if (target) {
        Tween::Sequence swell = Tween::NewSequence();
        Tween::Tweener grow = TokenScaleTo(target, TOKEN_TARGET_SCALE, 0.5f);
        swell.Append(model.soviAppearPreset.ApplyEase(grow));
        swell.AppendInterval(0.5f);
        // Goes back to 1, not to the scale the target had before, so the target is expected to
        // rest at 1.
        swell.Append(TokenScaleTo(target, 1, 0.35f).SetEase(Tween::Ease::InOutSine));
    }
    // The border ends in the icon's colour.
    const Color icon = model.iconImage != nullptr ? model.iconImage->GetColor() : Color{1, 1, 1, 1};
    // `icon` is read before this call, since the flash changes the colour of the very image it
    // came from.
    FlashWhite(model.iconImage, icon);
    if (model.borderImage != nullptr) model.borderImage->SetColor(icon);
    FlashWhite(model.borderImage, icon);
}

}  // namespace

// Works on a one-shot copy, so the template stays as it is. The turn goes to the copy's root and
// the scales to the objects of its particle systems. When no copy is made the returned sequence is
// empty, so the caller has a sequence either way.
Tween::Sequence AvatarTokenEarnAnimation::AnimateHaloVFX(const AvatarTokenEarnAnimationModel& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    const VFXController* halo = model.haloVfxController != nullptr ? model.haloVfxController->GetComponent<VFXController>() : nullptr;
    GameObject* parent = model.targetTransform != nullptr ? model.targetTransform->GetGameObject().Parent() : nullptr;
    VFXController* copy = BaseAnimation::InstantiateOneShotVFXController(halo, parent, &model.sortData, false, 0);
    if (copy == nullptr) return sequence;
    copy->GetGameObject().SetActive(true);
    const VFXModel effect = copy->GetVFXModel({});
    Platform::Engine::ParticleSystem* first = effect.ParticleSystems.size() > 0 ? effect.ParticleSystems[0] : nullptr;
    Platform::Engine::ParticleSystem* second = effect.ParticleSystems.size() > 1 ? effect.ParticleSystems[1] : nullptr;
    for (Platform::Engine::ParticleSystem* system : {first, second}) {
        if (system != nullptr && !system->IsPlaying()) system->Play();
    }
    RectTransform* haloRect = copy->GetGameObject().GetComponent<RectTransform>();
    if (haloRect != nullptr) sequence.Insert(0, PresentationTweens::LocalRotationZ(haloRect, -270, HALO_SECONDS).SetEase(Tween::Ease::InOutSine));
    if (first != nullptr) {
        sequence.Insert(0, ParticleScaleTo(first, 2.5f, 0.75f));
        // Starts after the growth is over at 0.75 s, so these two do not overlap; the shrink ends
        // at 1.1 s and the system keeps 0.5 until the halo goes.
        sequence.Insert(0.8f, ParticleScaleTo(first, 0.5f, 0.3f));
    }
    if (second != nullptr) {
        // Kept as made: the shrink overlaps the growth, and the growth, made first, updates first.
        sequence.Insert(0, ParticleScaleTo(second, 2, 0.75f));
        sequence.Insert(0.3f, ParticleScaleTo(second, 0, 0.3f));
    }
    const ObjectRef<VFXController> haloRef(copy);
    sequence.InsertCallback(HALO_SECONDS, [haloRef] {
        if (haloRef && haloRef.Get()->GetGameObject().ActiveSelf()) GameObject::Destroy(haloRef.Get()->GetGameObject());
    });
    return sequence;
}

// Call it once per card copy, since the run uses the card up. A missing card, part or target
// leaves out its own steps, but the arrival and the completion callback are still scheduled.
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

    const ObjectRef<GameObject> cardObject(cardRect ? &cardRect.Get()->GetGameObject() : nullptr);
    const auto clear = [cardObject] {
        if (cardObject) GameObject::Destroy(*cardObject.Get());
    };
    // The card stands 2 world units (the screen canvas's pixels) right of where the button made it.
    if (cardObject) {
        Platform::Engine::Vector3 at = cardObject.Get()->Position();
        at.x += CARD_SHIFT;
        cardObject.Get()->SetPosition(at);
    }
    // The halo runs on its own and goes by itself at 1.5 s.
    AnimateHaloVFX(model);

    // The start values are written now rather than left to the tweens: the text's first tween
    // begins at 0.15 s, and the text would show at full strength until then.
    ClearToken(glow);
    ClearToken(cardImage);
    ClearToken(text);
    SetTokenScale(cardImageRect, TOKEN_CARD_START_SCALE);
    SetTokenScale(textRect, TOKEN_TEXT_START_SCALE);
    if (cardRect) {
        const Vector2 at = cardRect.Get()->AnchoredPosition();
        cardRect.Get()->SetAnchoredPosition({at.x, at.y - TOKEN_RISE});
        // Ends at anchored y 0 whatever the card's y was: a card at 0 starts at -15 and rises 15.
        // The setter reads x back at each step and so leaves it alone.
        sequence.Insert(0, Tween::Value<float>(at.y - TOKEN_RISE, 0, 0.5f, [cardRect](const float& y) {
                               if (cardRect) cardRect.Get()->SetAnchoredPosition({cardRect.Get()->AnchoredPosition().x, y});
                           }).SetEase(model.soviAppearPreset.ease));
    }
    if (textRect) {
        const Vector2 at = textRect.Get()->AnchoredPosition();
        textRect.Get()->SetAnchoredPosition({at.x, at.y - TOKEN_TEXT_DROP});
        // Lasts 1 s from 0.15 s, so it ends at 1.15 s, the moment the card is destroyed; a longer
        // tween would be cut off.
        sequence.Insert(0.15f, TokenScaleTo(textRect, 1, 1).SetEase(model.soviAppearPreset.ease));
        sequence.Insert(0.15f, TokenMoveTo(textRect, {at.x, TOKEN_TEXT_RISE}, 1).SetEase(model.soviAppearPreset.ease));
    }
    if (glow != nullptr) {
        sequence.Insert(0, GraphicFade::To(glow, TOKEN_GLOW_ALPHA, 0.35f).SetEase(Tween::Ease::Linear));
        sequence.Insert(0.65f, GraphicFade::To(glow, TOKEN_GLOW_DIM_ALPHA, 0.25f).SetEase(Tween::Ease::OutSine));
    }
    if (cardImage != nullptr) {
        sequence.Insert(0, GraphicFade::To(cardImage, 1, 0.35f).SetEase(Tween::Ease::Linear));
        sequence.Insert(FADE_OUT_AT, GraphicFade::To(cardImage, 0, 0.14f).SetEase(Tween::Ease::Linear));
    }
    sequence.Insert(0, TokenScaleTo(cardImageRect, TOKEN_CARD_SCALE, 0.5f).SetEase(model.soviAppearPreset.ease));
    if (text != nullptr) {
        sequence.Insert(0.15f, GraphicFade::To(text, 1, 0.25f).SetEase(Tween::Ease::Linear));
        sequence.Insert(0.65f, GraphicFade::To(text, 0, 0.25f).SetEase(Tween::Ease::OutSine));
        // Overlaps the fade above from just under 0.85 to 0.9 s. Both aim at 0, so the text is
        // gone by 0.99 s, before the arrival.
        sequence.Insert(FADE_OUT_AT, GraphicFade::To(text, 0, 0.14f).SetEase(Tween::Ease::Linear));
    }
    if (cardRect && target) {
        // Taken once while the sequence is built, so a target that moves later is not followed.
        // The card gets the target's anchored coordinates, so it lands beside the target only when
        // both rectangles measure from the same point.
        const Vector2 goal = target.Get()->AnchoredPosition();
        Tween::Tweener shrink = TokenScaleTo(cardRect, TOKEN_FLIGHT_SCALE, FLIGHT_SECONDS);
        Tween::Tweener fly = TokenMoveTo(cardRect, {goal.x + TOKEN_FLIGHT_OFFSET, goal.y}, FLIGHT_SECONDS);
        if (model.visualFlyCurve) {
            shrink.SetEase(model.visualFlyCurve);
            fly.SetEase(model.visualFlyCurve);
        }
        // Runs from 0.7 to 0.95 s, so the flight is over before the arrival near 1 s.
        sequence.Insert(FLIGHT_AT, shrink);
        sequence.Insert(FLIGHT_AT, fly);
    }
    // Copies the whole model, since the caller's reference may be dead by then. The pointers in it
    // own nothing, so the card's parts and the icons must still exist at that time.
    sequence.InsertCallback(ARRIVAL_AT, [model] { Arrive(model); });
    // The listeners run before the card is destroyed, so they can still reach it.
    sequence.InsertCallback(END_SECONDS, [onComplete = model.onCompleteAction, clear] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        clear();
    });
    // Covers a sequence stopped before 1.15 s, whose end callback does not run and would leave the
    // card on screen.
    sequence.OnKill(clear);
    return sequence;
}

}  // namespace Game
