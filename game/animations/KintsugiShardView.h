#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// One shard of a broken vase, lying on the ground or standing in its slot on the vase: its root
// (activated, moved and scaled by the vase animations), its picture (faded, bobbed and tilted), its
// own shadow, and the side it leans to (every sideways move and tilt is multiplied by it).
// Main thread only.
class KintsugiPieceView final : public Platform::Engine::Cloneable<KintsugiPieceView, Platform::Engine::Component> {
public:
    Platform::Engine::RectTransform* ParentTransform() const { return parentTransform; }
    Platform::Engine::Image* SpriteRenderer() const { return sprite; }
    Platform::Engine::Image* ShadowSpriteRenderer() const { return shadowSprite; }
    std::int32_t PieceOrientation() const { return pieceOrientation; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* parentTransform = nullptr;
    Platform::Engine::Image* sprite = nullptr;
    Platform::Engine::Image* shadowSprite = nullptr;
    std::int32_t pieceOrientation = 1;
};

}  // namespace Game
