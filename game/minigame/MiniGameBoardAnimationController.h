#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Game {

class Card;
class DisappearVFXController;
class SoundManager;

// Animates the memory-match board's cards for the board controller: the dealing intro (each card
// in turn comes from six units behind, fades in, lands with dust and a tile sound and settles into
// its slot), the fade-out of a board built while hidden, the match (both cards sweep, burst and leave
// a vanish effect), and the board's zoom in and out (a zoom-out stops a running zoom-in, not the
// reverse). It also carries the pause before a mismatched pair turns back and the layer mask of the
// tap ray. The cards belong to the board (not owned); the vanish effect is a template, copied per
// use and destroyed 2 s after it plays.
class MiniGameBoardAnimationController final : public Platform::Engine::Cloneable<MiniGameBoardAnimationController> {
public:
    static constexpr float DISAPPEAR_PARTICLE_LIFETIME = 2.0f;

    std::span<Card* const> Cards() const { return cards; }
    std::int32_t CardLayerMask() const { return cardLayerMask; }
    float MismatchDelay() const { return mismatchDelay; }
    Platform::Engine::Vector3 DefaultCardScale() const { return defaultCardScale_; }

    void SetSoundManager(SoundManager* soundManager) { soundManager_ = soundManager; }
    // With at least one card, the default card scale becomes the first card's local scale.
    void SetCards(std::vector<Card*> newCards);
    void PlayIntroAnimation(const std::vector<Card*>& introCards);
    void FadeTiles();
    void AnimateMatch(Card* first, Card* second, std::function<void()> onComplete);
    void AnimateMatch_SatisfyingVanish(Card* first, Card* second, std::function<void()> onComplete);
    void PlayDisappearParticle(Platform::Engine::Vector3 position);
    Platform::Tween::Sequence PlayBackgroundZoomIn();
    void PlayBackgroundZoomOut();
    void FlipAll();
    void AnimateNewFlip();
    void MatchAnimation();
    void MatchAnimationShatter();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Card*> cards;
    const DisappearVFXController* cardDisappearParticle = nullptr;   // the template, not owned
    float mismatchDelay = 0.8f;
    std::int32_t cardLayerMask = 0;
    float introOffsetY = -6;
    float introStartScale = 0.85f;
    float introMoveDuration = 0.9f;
    float introScaleDuration = 0.7f;
    float introDelayBetweenCards = 0.12f;
    float introFadeDuration = 0.5f;
    float introMoveStartAt = 0.5f;
    Platform::Tween::Ease introMoveEase = Platform::Tween::Ease::OutSine;
    Platform::Tween::Ease introFadeInEase = Platform::Tween::Ease::OutSine;
    float satisfyingVanishScaleUpDuration = 0.25f;
    float satisfyingVanishScaleDownDuration = 0.25f;
    float satisfyingVanishScaleUp = 1.05f;
    float satisfyingVanishScaleDown = 0.1f;
    float insertDisappearVFXTime = 1.0f;
    Platform::Tween::Ease satisfyingVanishScaleUpEase = Platform::Tween::Ease::InOutSine;
    Platform::Tween::Ease satisfyingVanishScaleDownEase = Platform::Tween::Ease::InOutSine;
    int testFirstCardIndex = 0;
    int testSecondCardIndex = 1;
    Platform::Engine::Vector3 boardOriginalScale{1, 1, 1};
    Platform::Engine::Vector3 boardZoomedScale{1.05f, 1.05f, 1};

private:
    Platform::Tween::Sequence ShatterOne(Card& card, int variant);
    Platform::Tween::Sequence VanishOne(Card& card);
    Card* TestCard(int index) const;

    SoundManager* soundManager_ = nullptr;
    Platform::Engine::Vector3 defaultCardScale_{1, 1, 1};
    Platform::Tween::Sequence zoomIn_;
    std::vector<Platform::Tween::Sequence> running_;
};

}  // namespace Game
