#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// The daily popup's owl figure, which the progress orb flies into: its mesh object, the pattern that
// lights up with the progress (its colour and its material's "_EmissionPower"), and the centre of the
// daily card, where the card's flight to the collection starts. The figure's own transform is the
// one the orbs hang from. A template the daily popup's view copies into its owl pool.
class DailyPuzzleOwlView final : public Platform::Engine::Cloneable<DailyPuzzleOwlView> {
public:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::GameObject* OwlMeshObject() const { return owlMeshObject; }
    Platform::Engine::Image* OwlPatternSpriteRenderer() const { return owlPatternSpriteRenderer; }
    Platform::Engine::RectTransform* CardCenterReferenceTransform() const { return cardCenterReferenceTransform; }
    Platform::Engine::RectTransform* OwlParentTransform() const;

    Platform::Engine::GameObject* owlMeshObject = nullptr;
    Platform::Engine::Image* owlPatternSpriteRenderer = nullptr;
    Platform::Engine::RectTransform* cardCenterReferenceTransform = nullptr;
};

}  // namespace Game
