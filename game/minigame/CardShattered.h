#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class GameObject;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

// One set of pre-cut fragments of a memory card with a glow sprite; a card holds several and shows
// one when it bursts. The fragments wear the card's front material, so they fade with it. The
// parts point into the card's own hierarchy (copies remap them); the glow sprite's material is the
// sprite's own instance, made invisible when the component is created.
class CardShattered final : public Platform::Engine::Cloneable<CardShattered> {
public:
    // The card's front material becomes every fragment's first material; the glow takes the colour.
    void ApplyMaterial(const std::shared_ptr<Platform::Engine::Material>& frontMaterial, Platform::Engine::Color shatterColor);
    // 0.25 s of glow, then the card's renderer, shadow and glow go and the fragments fly apart from
    // `center` (world) while the front material fades; `onComplete` at the end.
    Platform::Tween::Sequence AnimateMatchExplosion(Platform::Engine::Vector3 center, Platform::Engine::MeshRenderer* cardRenderer,
                                                    Platform::Engine::SpriteRenderer* shadow,
                                                    const std::shared_ptr<Platform::Engine::Material>& frontMaterial,
                                                    std::function<void()> onComplete);

    void Awake() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Platform::Engine::MeshRenderer*> shatteredRenderers;
    Platform::Engine::GameObject* shatteredParent = nullptr;
    Platform::Engine::SpriteRenderer* shatteredGlow = nullptr;
    float explosionDuration = 0.45f;
    float explosionForceMin = 1.5f;
    float explosionForceMax = 3.0f;
    float explosionSpreadY = 1.2f;
    Platform::Engine::Vector2 explosionRotationRangeX{0, 30};
    Platform::Engine::Vector2 explosionRotationRangeY{30, 60};
    Platform::Engine::Vector2 explosionRotationRangeZ{30, 180};
    Platform::Tween::Ease explosionMoveEase = Platform::Tween::Ease::OutQuad;
    Platform::Tween::Ease explosionFadeEase = Platform::Tween::Ease::InQuad;

private:
    std::shared_ptr<Platform::Engine::Material> glowMaterial_;
};

}  // namespace Game
