/*
 * Builds the memory board's card motions as tween sequences: the deal, the two kinds of match
 * effect, and the board's zoom. Sequences of cards and the zoom-out are kept in running_ and the
 * zoom-in in zoomIn_, so OnDestroy can stop them; the deal and the matches first drop finished
 * handles from the list. Delayed callbacks hold ObjectRefs and test them, because a card or the
 * board may be gone when they run. SetCards belongs before the deal, since it records the scale to
 * which the dealt cards grow.
 */
#include "game/minigame/MiniGameBoardAnimationController.h"

#include <cstddef>
#include <utility>

#include "game/minigame/Card.h"
#include "game/minigame/DisappearVFXController.h"
#include "game/minigame/MiniGameObjectTweens.h"
#include "game/presentation/SoundManager.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;

namespace {

Vector3 Times(Vector3 v, float by) { return {v.x * by, v.y * by, v.z * by}; }

}  // namespace

// With no first card the default scale stays at (1, 1, 1).
void MiniGameBoardAnimationController::Awake() {
    if (!cards.empty() && cards.front() != nullptr) defaultCardScale_ = cards.front()->GetGameObject().LocalScale();
}

// The delayed removal of a vanish effect is not in running_, so effects already spawned are still
// destroyed after the board is gone.
void MiniGameBoardAnimationController::OnDestroy() {
    zoomIn_.Kill();
    for (auto& sequence : running_) sequence.Kill();
}

void MiniGameBoardAnimationController::SetCards(std::vector<Card*> newCards) {
    cards = std::move(newCards);
    // The scale must be read while the first card is at rest. During the deal it would be
    // somewhere between 0.85 and full size, and later deals would end at that size.
    if (!cards.empty() && cards.front() != nullptr) defaultCardScale_ = cards.front()->GetGameObject().LocalScale();
}

// Deals the cards by overlapping fade, move and scale tweens at absolute times within one sequence
// per card. The cards have to be in their slots at the call, as their current positions become the
// targets.
void MiniGameBoardAnimationController::PlayIntroAnimation(const std::vector<Card*>& introCards) {
    PlayBackgroundZoomIn();
    // Finished sequences are dropped here so that the list does not grow with each deal.
    std::erase_if(running_, [](const Platform::Tween::Sequence& sequence) { return !sequence.IsActive(); });
    for (std::size_t i = 0; i < introCards.size(); ++i) {
        Card* card = introCards[i];
        // A skipped card still uses up its index, so the cards after it keep their start times and
        // a pause shows in its place.
        if (card == nullptr || !card->GetGameObject().ActiveSelf()) continue;
        GameObject& object = card->GetGameObject();
        const Vector3 slot = object.LocalPosition();
        // The offset is subtracted: with the default of -6 a slot at z = 0 starts from z = 6.
        object.SetLocalPosition({slot.x, slot.y, slot.z - introOffsetY});
        object.SetLocalScale({introStartScale, introStartScale, introStartScale});
        Platform::Engine::SpriteRenderer* shadow = card->GetShadow();
        if (shadow != nullptr) shadow->GetGameObject().SetLocalScale({0.5f, 0.5f, 0.5f});
        const float start = introDelayBetweenCards * static_cast<float>(i);
        // With the defaults the card at index 2 starts to fade at 0.24 s and to move at 0.24 + 0.5
        // × 0.5 = 0.49 s, halfway through its fade.
        const float land = start + introFadeDuration * introMoveStartAt;
        auto sequence = Platform::Tween::NewSequence();
        sequence.AppendInterval(start);
        sequence.Append(card->FadeTile(true, introFadeDuration, introFadeInEase));
        if (shadow != nullptr) {
            Platform::Engine::Color color = shadow->GetColor();
            // The shadow is made invisible at once, not when its fade begins, or it would show
            // during the card's wait.
            color.a = 0;
            shadow->SetColor(color);
            sequence.Insert(start, MiniGameTweens::SpriteAlpha(*shadow, 0.5f, introFadeDuration).SetEase(introMoveEase));
        }
        const ObjectRef<Card> ref(card);
        SoundManager* sound = soundManager_;
        sequence.InsertCallback(land, [ref, sound] {
            if (!ref) return;
            if (Platform::Engine::ParticleSystem* dust = ref.Get()->GetDustParticle()) dust->Play();
            if (sound != nullptr) sound->PlayMemoryGameTile();
        });
        // Insert places the move at a fixed time; Append would hold it back until the fade is
        // over.
        sequence.Insert(land, MiniGameTweens::LocalPosition(object, slot, introMoveDuration).SetEase(introMoveEase));
        if (shadow != nullptr)
            sequence.Insert(land, MiniGameTweens::LocalScale(shadow->GetGameObject(), card->GetShadowDefaultScale(), introMoveDuration)
                                      .SetEase(introMoveEase));
        // At the defaults the scale takes 0.7 s and the move 0.9 s, so the card has its full size
        // 0.2 s before it stops.
        sequence.Insert(land, MiniGameTweens::LocalScale(object, defaultCardScale_, introScaleDuration).SetEase(introMoveEase));
        // Ties the sequence to the card, whose object the tweens write to, so that it does not
        // outlive it.
        sequence.SetLink([ref] { return static_cast<bool>(ref); });
        running_.push_back(sequence);
    }
}

// Hides the tiles with a zero-length fade and their shadows over 0.05 s. These tweens are not
// added to running_, so OnDestroy does not stop them.
void MiniGameBoardAnimationController::FadeTiles() {
    for (Card* card : cards) {
        if (card == nullptr) continue;
        card->FadeTile(false, 0, Ease::Linear);
        if (Platform::Engine::SpriteRenderer* shadow = card->GetShadow())
            MiniGameTweens::SpriteAlpha(*shadow, 0, 0.05f);
    }
}

// Builds one card's burst: the reflection at 0 s, the explosion from 0.3 s and the vanish effect
// at its own time. The returned handle refers to the same sequence as the one in running_, so a
// completion callback set on it takes effect.
Platform::Tween::Sequence MiniGameBoardAnimationController::ShatterOne(Card& card, int variant) {
    card.SetShatterVariant(variant);
    const ObjectRef<Card> ref(&card);
    const ObjectRef<MiniGameBoardAnimationController> self(this);
    auto sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([ref] {
        if (ref) ref.Get()->AnimateMatchReflection();
    });
    sequence.AppendInterval(0.3f);
    // AnimateMatchExplosion is called now, while the sequence is being built, and only its
    // playback waits. The variant therefore has to be set before this point.
    sequence.Append(card.AnimateMatchExplosion());
    // The time counts from the start of the sequence, not from the explosion: the default of 1 s
    // is 0.7 s after the burst begins.
    sequence.InsertCallback(insertDisappearVFXTime, [ref, self] {
        if (!ref || !self) return;
        // The effect appears at the card's body when there is one, otherwise at the card object
        // itself.
        const GameObject* body = ref.Get()->CardTransform();
        self.Get()->PlayDisappearParticle(body != nullptr ? body->Position() : ref.Get()->GetGameObject().Position());
    });
    running_.push_back(sequence);
    return sequence;
}

// Completion follows the first card's sequence. With no first card onComplete runs at once, even
// if the second card is still bursting.
void MiniGameBoardAnimationController::AnimateMatch(Card* first, Card* second, std::function<void()> onComplete) {
    std::erase_if(running_, [](const Platform::Tween::Sequence& sequence) { return !sequence.IsActive(); });
    if (second != nullptr) ShatterOne(*second, 1);
    if (first == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    auto sequence = ShatterOne(*first, 0);
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

// Builds one card's vanish: reflection, a slight swell, then a shrink with a fade, after which the
// card is disabled. Both scale targets are multiples of the body's scale, or of (1, 1, 1) without
// a body.
Platform::Tween::Sequence MiniGameBoardAnimationController::VanishOne(Card& card) {
    GameObject& object = card.GetGameObject();
    const Vector3 body = card.CardTransform() != nullptr ? card.CardTransform()->LocalScale() : Vector3{1, 1, 1};
    const ObjectRef<Card> ref(&card);
    const ObjectRef<MiniGameBoardAnimationController> self(this);
    auto sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([ref] {
        if (ref) ref.Get()->AnimateMatchReflection();
    });
    sequence.AppendInterval(0.3f);
    sequence.Append(MiniGameTweens::LocalScale(object, Times(body, satisfyingVanishScaleUp), satisfyingVanishScaleUpDuration)
                        .SetEase(satisfyingVanishScaleUpEase));
    Platform::Engine::SpriteRenderer* shadow = card.GetShadow();
    if (shadow != nullptr)
        sequence.Join(MiniGameTweens::LocalScale(shadow->GetGameObject(), Times(card.GetShadowDefaultScale(), satisfyingVanishScaleUp),
                                                 satisfyingVanishScaleUpDuration)
                          .SetEase(satisfyingVanishScaleUpEase));
    sequence.Append(MiniGameTweens::LocalScale(object, Times(body, satisfyingVanishScaleDown), satisfyingVanishScaleDownDuration)
                        .SetEase(satisfyingVanishScaleDownEase));
    // The start of the shrink is worked out from the length so far: 0.3 + 0.25 + 0.25 - 0.25 =
    // 0.55 s at the defaults. It has to be read before anything later can lengthen the sequence.
    const float shrink = sequence.Duration() - satisfyingVanishScaleDownDuration;
    if (shadow != nullptr)
        sequence.Insert(shrink, MiniGameTweens::LocalScale(shadow->GetGameObject(), Times(card.GetShadowDefaultScale(), satisfyingVanishScaleDown),
                                                           satisfyingVanishScaleDownDuration)
                                    .SetEase(satisfyingVanishScaleDownEase));
    // The fade gets half the shrink's time, so the tile is already invisible while it is still
    // getting smaller.
    sequence.Insert(shrink, card.FadeTile(false, satisfyingVanishScaleDownDuration / 2, Ease::Linear));
    sequence.AppendCallback([ref] {
        if (ref) ref.Get()->DisableCard();
    });
    // At the defaults this runs at 1 s, 0.2 s after DisableCard, so the position is read from a
    // card that is already disabled.
    sequence.InsertCallback(insertDisappearVFXTime, [ref, self] {
        if (ref && self) self.Get()->PlayDisappearParticle(ref.Get()->GetGameObject().Position());
    });
    running_.push_back(sequence);
    return sequence;
}

// Here completion follows the second card, the reverse of AnimateMatch; with no second card
// onComplete runs at once, even while the first is still vanishing.
void MiniGameBoardAnimationController::AnimateMatch_SatisfyingVanish(Card* first, Card* second, std::function<void()> onComplete) {
    std::erase_if(running_, [](const Platform::Tween::Sequence& sequence) { return !sequence.IsActive(); });
    if (first != nullptr) VanishOne(*first);
    if (second == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    auto sequence = VanishOne(*second);
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void MiniGameBoardAnimationController::PlayDisappearParticle(Vector3 position) {
    if (cardDisappearParticle == nullptr) return;
    auto& effect = GameObject::Instantiate(*cardDisappearParticle);
    effect.GetGameObject().SetPosition(position);
    // The effect is drawn on the cards' sorting layer, just above them: wherever the board is drawn
    // (a popup lifts it over its own canvas), the vanish shows over the place the card left.
    const Platform::Engine::BaseRenderer* reference = nullptr;
    // The first card that has a renderer stands for the whole board's layer and order.
    for (const Card* card : cards) {
        if (card != nullptr && card->cardRenderer != nullptr) {
            reference = card->cardRenderer;
            break;
        }
    }
    if (reference != nullptr) {
        for (auto* renderer : effect.GetGameObject().GetComponentsInChildren<Platform::Engine::BaseRenderer>(true)) {
            renderer->SetSortingLayerId(reference->SortingLayerId());
            // The renderer's own order is added so that the effect's parts keep their order among
            // themselves: over a card at 10, parts at 0 and 2 become 11 and 13.
            renderer->SetSortingOrder(reference->SortingOrder() + 1 + renderer->SortingOrder());
        }
    }
    effect.PlayParticle();
    const ObjectRef<GameObject> ref(&effect.GetGameObject());
    // The reference is tested because the effect may have been destroyed by other means before the
    // time is up.
    Platform::Tween::DelayedCall(DISAPPEAR_PARTICLE_LIFETIME, [ref] {
        if (ref) GameObject::Destroy(*ref.Get());
    });
}

Platform::Tween::Sequence MiniGameBoardAnimationController::PlayBackgroundZoomIn() {
    zoomIn_.Kill();
    zoomIn_ = Platform::Tween::NewSequence();
    zoomIn_.Append(MiniGameTweens::LocalScale(GetGameObject(), boardZoomedScale, 2.0f));
    return zoomIn_;
}

void MiniGameBoardAnimationController::PlayBackgroundZoomOut() {
    // Both zooms write the board's scale, so a zoom-in left running would fight this one.
    zoomIn_.Kill();
    auto sequence = Platform::Tween::NewSequence();
    sequence.Append(MiniGameTweens::LocalScale(GetGameObject(), boardOriginalScale, 1.1f));
    running_.push_back(sequence);
}

void MiniGameBoardAnimationController::FlipAll() {
    for (Card* card : cards) {
        if (card != nullptr) card->NewFlipCard();
    }
}

Card* MiniGameBoardAnimationController::TestCard(int index) const {
    // The test for negative values comes first, since a cast of -1 to std::size_t would give a
    // huge number. Callers must handle null, which also covers an empty entry.
    return index >= 0 && static_cast<std::size_t>(index) < cards.size() ? cards[static_cast<std::size_t>(index)] : nullptr;
}

void MiniGameBoardAnimationController::AnimateNewFlip() {
    for (Card* card : {TestCard(testFirstCardIndex), TestCard(testSecondCardIndex)}) {
        if (card != nullptr) card->NewFlipCard();
    }
}

void MiniGameBoardAnimationController::MatchAnimation() {
    AnimateMatch_SatisfyingVanish(TestCard(testFirstCardIndex), TestCard(testSecondCardIndex), {});
}

void MiniGameBoardAnimationController::MatchAnimationShatter() {
    AnimateMatch_SatisfyingVanish(TestCard(testFirstCardIndex), TestCard(testSecondCardIndex), {});
}

// cardDisappearParticle is not remapped: it is a template to instantiate, so a copied board goes
// on using the same one.
void MiniGameBoardAnimationController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    for (auto*& card : cards) map.Remap(card);
}

}  // namespace Game
