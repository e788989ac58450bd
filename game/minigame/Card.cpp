/*
 * Runs one card's visible state: the side that is up, the poses it returns to and the tweens on
 * its two materials. Awake records the rest poses and takes the material handles, so it has to run
 * before the methods that use them. A turn is one sequence kept in `flip_`, which doubles as the
 * lock that refuses a second turn. Flash, glow, reflection, fade and burst run outside `flip_`, so
 * stopping the turn does not stop them.
 */
#include "game/minigame/Card.h"

#include <algorithm>
#include <utility>

#include "game/minigame/CardShattered.h"
#include "game/minigame/MiniGameObjectTweens.h"
#include "game/minigame/MinigameCardData.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Vector3;
using Platform::Tween::Ease;

namespace {

Vector3 Scaled(Vector3 v, float by) { return {v.x * by, v.y * by, v.z * by}; }

}  // namespace

// The transforms found here become the rest pose that later turns end on. With fewer than two
// materials both handles stay null, and the methods that use them check for that.
void Card::Awake() {
    if (cardRenderer != nullptr) {
        const auto materials = cardRenderer->GetMaterials();
        if (materials.size() >= 2) {
            front_ = materials[0];
            back_ = materials[1];
        }
    }
    restScale_ = GetGameObject().LocalScale();
    if (shadow != nullptr) shadowDefaultScale_ = shadow->GetGameObject().LocalScale();
    if (cardTransform != nullptr) restPosition_ = cardTransform->LocalPosition();
    if (front_ != nullptr) front_->SetFloat("_Reflection_Offset", -1);
    if (back_ != nullptr) {
        back_->SetFloat("_Reflection_Offset", -2);
        back_->SetTexture("_MainTex", cardBackTexture);
    }
}

// The sequence writes to this card's body and shadow, so it is stopped before they go.
void Card::OnDestroy() { flip_.Kill(); }

std::int32_t Card::CardID() const { return cardData != nullptr ? cardData->cardID : -1; }

bool Card::IsAnimating() const { return flip_.IsActive() && !flip_.IsComplete(); }

// Needs Awake first: the face goes into `front_`, and Awake itself sets only the back picture.
// Null data makes CardID return -1 but leaves the last face texture and fragment colours in place.
void Card::SetCardData(std::shared_ptr<const MinigameCardData> data) {
    cardData = std::move(data);
    if (cardData == nullptr) return;
    if (front_ != nullptr) front_->SetTexture("_MainTex", cardData->frontTexture);
    for (CardShattered* variant : shatterVariants) {
        if (variant != nullptr) variant->ApplyMaterial(front_, cardData->shatterColor);
    }
}

void Card::SetBackTexture(std::shared_ptr<Platform::Engine::Texture2D> texture) {
    if (back_ != nullptr) back_->SetTexture("_MainTex", std::move(texture));
}

// The kill comes first, as a running turn would write its own angles and position over the ones
// set here.
void Card::ResetToFaceDown() {
    flip_.Kill();
    faceUp_ = false;
    if (cardTransform != nullptr) {
        cardTransform->SetLocalEulerAngles({0, 0, 0});
        cardTransform->SetLocalPosition(restPosition_);
    }
    GetGameObject().SetLocalScale(restScale_);
    if (shadow != nullptr) shadow->GetGameObject().SetLocalScale(shadowDefaultScale_);
}

// Two separate tweens make the flash: by default `_ColorLerp` rises over 0.1 s, and the second
// tween, delayed by a fixed 0.75 s, brings it back down by 0.85 s.
void Card::StartGlowFlash() {
    if (back_ == nullptr) return;
    Platform::Engine::TweenFloat(back_, "_ColorLerp", 0, 1, glowAppearDuration).SetEase(Ease::Linear);
    Platform::Engine::TweenFloat(back_, "_ColorLerp", 1, 0, glowAppearDuration).SetEase(Ease::Linear).SetDelay(0.75f);
}

// Appended steps form the turn, with shadow and scale tweens inserted beside them. By default a
// turn up waits 0.45 s, takes 0.175 s for each half and settles for 0.15 s, 0.95 s in all; a turn
// down takes 0.65 of that, about 0.62 s. Without a body, intervals of equal length keep the
// timing.
void Card::NewFlipCard(std::function<void()> onComplete) {
    if (IsAnimating()) return;
    // Changes before any movement, so IsFaceUp already gives the side being turned to while the
    // turn runs.
    faceUp_ = !faceUp_;
    const bool up = faceUp_;
    const float share = up ? 1.0f : TURN_DOWN_SHARE;
    const float half = flipDuration * 0.5f * share;
    const float sign = up ? 1.0f : -1.0f;
    const float turned = up ? 180.0f : 0.0f;
    const Platform::Engine::ObjectRef<Card> self(this);
    flip_ = Platform::Tween::NewSequence();
    flip_.AppendCallback([self, up] {
        if (up && self) self.Get()->StartGlowFlash();
    });
    flip_.AppendInterval(share * (flipDelay + glowAppearDuration));
    Platform::Engine::GameObject& card = GetGameObject();
    if (cardTransform != nullptr) {
        const Vector3 lifted{restPosition_.x + tileLiftXOffset * sign, restPosition_.y + tileLiftHeight, restPosition_.z};
        // At 90 degrees the card is edge-on, the midpoint both ways: up goes 0, 90, 180 and down
        // goes 180, 90, 0.
        flip_.Append(MiniGameTweens::LocalEulerAngles(*cardTransform, {tileTiltAngle, 90, 0}, half).SetEase(tileFlipInEase));
        flip_.Join(MiniGameTweens::LocalPosition(*cardTransform, lifted, half).SetEase(tileLiftEase));
    } else {
        flip_.AppendInterval(half);
    }
    // Duration() already includes the half just appended, so taking it off gives that half's
    // start, 0.45 s in a default turn up.
    const float start = flip_.Duration() - half;
    if (shadow != nullptr)
        flip_.Insert(start, MiniGameTweens::LocalScaleX(shadow->GetGameObject(), shadowDefaultScale_.x * 0.3f, half).SetEase(tileFlipInEase));
    flip_.Insert(start, MiniGameTweens::LocalScale(card, Scaled(restScale_, scaleMultiplier), half).SetEase(scaleUpEase));
    if (cardTransform != nullptr) {
        flip_.Append(MiniGameTweens::LocalEulerAngles(*cardTransform, {-tileSettleBounceAngle, turned, 0}, half).SetEase(tileFlipOutEase));
        flip_.Join(MiniGameTweens::LocalPosition(*cardTransform, restPosition_, half).SetEase(tileDropEase));
    } else {
        flip_.AppendInterval(half);
    }
    // Same reckoning for the second half, 0.8 - 0.175 = 0.625 s by default; shadow and scale
    // return to the values recorded in Awake.
    const float second = flip_.Duration() - half;
    if (shadow != nullptr)
        flip_.Insert(second, MiniGameTweens::LocalScaleX(shadow->GetGameObject(), shadowDefaultScale_.x, half).SetEase(Ease::InSine));
    flip_.Insert(second, MiniGameTweens::LocalScale(card, restScale_, half).SetEase(scaleDownEase));
    if (cardTransform != nullptr) {
        // Takes out the small opposite tilt left by the second half, so that the card ends flat.
        flip_.Append(MiniGameTweens::LocalEulerAngles(*cardTransform, {0, turned, 0}, share * tileSettleDuration).SetEase(tileSettleEase));
    } else {
        flip_.AppendInterval(share * tileSettleDuration);
    }
    flip_.SetLink([self] { return static_cast<bool>(self); });
    if (onComplete) flip_.OnComplete(std::move(onComplete));
}

Platform::Tween::Sequence Card::FadeTile(bool fadeIn, float duration, Ease ease) {
    auto sequence = Platform::Tween::NewSequence();
    if (front_ == nullptr || back_ == nullptr) return sequence;
    const float from = fadeIn ? 0.0f : 1.0f, to = fadeIn ? 1.0f : 0.0f;
    sequence.Append(Platform::Engine::TweenFloat(front_, "_Visibility", from, to, duration).SetEase(ease));
    sequence.Join(Platform::Engine::TweenFloat(back_, "_Visibility", from, to, duration).SetEase(ease));
    return sequence;
}

// Glow and sweep run side by side for the same time. The completion callback holds the material
// itself, so it does not depend on the card still being there.
void Card::AnimateMatchReflection() {
    AnimateGlowColor(matchReflectionDuration);
    if (front_ == nullptr) return;
    const std::shared_ptr<Platform::Engine::Material> front = front_;
    Platform::Engine::TweenFloat(front_, "_Reflection_Offset", 0, 1.25f, matchReflectionDuration)
        .SetEase(matchReflectionEase)
        .OnComplete([front] { front->SetFloat("_Reflection_Offset", -1.25f); });
}

// Starts from opaque black, so a repeat does not begin at the last glow colour. Without card data
// the target is that same black.
Platform::Tween::Tweener Card::AnimateGlowColor(float duration) {
    if (front_ == nullptr) return {};
    front_->SetColor("_GlowColor", {0, 0, 0, 1});
    const Platform::Engine::Color target = cardData != nullptr ? cardData->glowColor : Platform::Engine::Color{0, 0, 0, 1};
    return Platform::Engine::TweenColor(front_, target, duration, "_GlowColor").SetEase(Ease::Linear);
}

// The empty case returns early because `last` would be -1, and std::clamp needs a lower bound no
// greater than its upper. With two variants, index 5 picks 1 and -3 picks 0.
void Card::SetShatterVariant(int index) {
    if (shatterVariants.empty()) {
        activeShatter_ = nullptr;
        return;
    }
    const int last = static_cast<int>(shatterVariants.size()) - 1;
    activeShatter_ = shatterVariants[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Plays the set chosen by SetShatterVariant; with none chosen, the callback goes on an empty
// sequence. The centre is a world position, because the fragments compare their world positions
// with it.
Platform::Tween::Sequence Card::AnimateMatchExplosion(std::function<void()> onComplete) {
    if (activeShatter_ == nullptr) {
        auto sequence = Platform::Tween::NewSequence();
        if (onComplete) sequence.OnComplete(std::move(onComplete));
        return sequence;
    }
    activeShatter_->GetGameObject().SetActive(true);
    const Vector3 center = cardTransform != nullptr ? cardTransform->Position() : GetGameObject().Position();
    return activeShatter_->AnimateMatchExplosion(center, cardRenderer, shadow, front_, std::move(onComplete));
}

// Without this a copied card would turn and hide the template's parts. The loop takes references
// to the elements so that the remapped pointers are stored in the vector.
void Card::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(cardTransform);
    map.Remap(cardRenderer);
    map.Remap(shadow);
    map.Remap(cardDustParticle);
    for (auto*& variant : shatterVariants) map.Remap(variant);
}

}  // namespace Game
