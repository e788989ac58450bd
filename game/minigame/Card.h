#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

class CardShattered;
struct MinigameCardData;

// One memory card of the board: a turning body (`cardTransform`) whose mesh shows the face on
// material 0 and the back on material 1, lying on a shadow sprite. It turns over with a lift, a
// tilt and a bounce (a turn down takes 0.65 of the up timings), flashes its back when it turns up,
// sweeps a reflection and a glow colour when matched, fades through "_Visibility" and can burst into
// one of its fragment sets. Taps are refused while it turns (IsAnimating); the board controller
// deals and turns the cards and the board animation controller moves them. The parts point into
// the card's own hierarchy (copies remap them); the card data is a shared asset.
class Card final : public Platform::Engine::Cloneable<Card> {
public:
    // cardData's id, or -1 without card data.
    std::int32_t CardID() const;
    bool IsFaceUp() const { return faceUp_; }
    bool IsAnimating() const;
    Platform::Engine::GameObject* CardTransform() const { return cardTransform; }
    Platform::Engine::SpriteRenderer* GetShadow() const { return shadow; }
    Platform::Engine::Vector3 GetShadowDefaultScale() const { return shadowDefaultScale_; }
    Platform::Engine::ParticleSystem* GetDustParticle() const { return cardDustParticle; }
    const std::shared_ptr<Platform::Engine::Material>& FrontMaterial() const { return front_; }
    const std::shared_ptr<Platform::Engine::Material>& BackMaterial() const { return back_; }
    CardShattered* ActiveShatterVariant() const { return activeShatter_; }

    // The face, into the front material's "_MainTex" and every fragment set.
    void SetCardData(std::shared_ptr<const MinigameCardData> data);
    void SetBackTexture(std::shared_ptr<Platform::Engine::Texture2D> texture);
    // Face down at rest at once, a running turn stopped.
    void ResetToFaceDown();
    // Turns to the other side; ignored (the callback never runs) while a turn runs.
    void NewFlipCard(std::function<void()> onComplete = {});
    void NewFlipCardAnimation() { NewFlipCard(); }
    // The turn now running or last run (empty before the first).
    const Platform::Tween::Sequence& FlipSequence() const { return flip_; }
    // "_Visibility" of both materials from 0 to 1 (or 1 to 0); an empty sequence without them.
    Platform::Tween::Sequence FadeTile(bool fadeIn, float duration, Platform::Tween::Ease ease);
    void AnimateMatchReflection();
    Platform::Tween::Tweener AnimateGlowColor(float duration);
    // Index clamped to the variants there are.
    void SetShatterVariant(int index);
    Platform::Tween::Sequence AnimateMatchExplosion(std::function<void()> onComplete = {});
    // The last step of a vanish; nothing to do.
    void DisableCard() {}

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::shared_ptr<const MinigameCardData> cardData;
    Platform::Engine::GameObject* cardTransform = nullptr;
    Platform::Engine::MeshRenderer* cardRenderer = nullptr;
    Platform::Engine::SpriteRenderer* shadow = nullptr;
    Platform::Engine::ParticleSystem* cardDustParticle = nullptr;
    std::shared_ptr<Platform::Engine::Texture2D> cardBackTexture;
    std::vector<CardShattered*> shatterVariants;
    float scaleMultiplier = 1.15f;
    Platform::Tween::Ease scaleUpEase = Platform::Tween::Ease::OutSine;
    Platform::Tween::Ease scaleDownEase = Platform::Tween::Ease::OutBack;
    float flipDelay = 0.35f;
    float flipDuration = 0.35f;
    float tileLiftHeight = 0.3f;
    float tileLiftXOffset = 0.3f;
    float tileTiltAngle = 12;
    float tileSettleBounceAngle = 4;
    float tileSettleDuration = 0.15f;
    Platform::Tween::Ease tileFlipInEase = Platform::Tween::Ease::InCubic;
    Platform::Tween::Ease tileFlipOutEase = Platform::Tween::Ease::OutCubic;
    Platform::Tween::Ease tileLiftEase = Platform::Tween::Ease::OutSine;
    Platform::Tween::Ease tileDropEase = Platform::Tween::Ease::InQuad;
    Platform::Tween::Ease tileSettleEase = Platform::Tween::Ease::OutBounce;
    float matchReflectionDuration = 0.3f;
    Platform::Tween::Ease matchReflectionEase = Platform::Tween::Ease::Linear;
    float glowAppearDuration = 0.1f;

    // Fraction of the up timings a turn down takes.
    static constexpr float TURN_DOWN_SHARE = 0.65f;

private:
    void StartGlowFlash();

    bool faceUp_ = false;
    Platform::Tween::Sequence flip_;
    Platform::Engine::Vector3 restScale_{1, 1, 1};
    Platform::Engine::Vector3 shadowDefaultScale_{1, 1, 1};
    Platform::Engine::Vector3 restPosition_;
    std::shared_ptr<Platform::Engine::Material> front_;
    std::shared_ptr<Platform::Engine::Material> back_;
    CardShattered* activeShatter_ = nullptr;
};

}  // namespace Game
