#pragma once

#include "game/presentation/VFXController.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// The parts of the glow placed behind panels (offer, claim, rate-us and daily collection popups): a
// parent rectangle turned as a whole, a left and a right glow with their images and a back glow.
// The glow operations of the animation bases place and animate it.
class BackgroundGlowVFXController final : public Platform::Engine::Cloneable<BackgroundGlowVFXController, VFXController> {
public:
    Platform::Engine::RectTransform* parentRt = nullptr;
    Platform::Engine::RectTransform* leftGlowRt = nullptr;
    Platform::Engine::RectTransform* rightGlowRt = nullptr;
    Platform::Engine::RectTransform* backGlowRt = nullptr;
    Platform::Engine::Image* leftGlowImage = nullptr;
    Platform::Engine::Image* rightGlowImage = nullptr;
    Platform::Engine::Image* backGlowImage = nullptr;

    Platform::Engine::RectTransform* ParentRt() const { return parentRt; }
    Platform::Engine::RectTransform* LeftGlowRt() const { return leftGlowRt; }
    Platform::Engine::RectTransform* RightGlowRt() const { return rightGlowRt; }
    Platform::Engine::RectTransform* BackGlowRt() const { return backGlowRt; }
    Platform::Engine::Image* LeftGlowImage() const { return leftGlowImage; }
    Platform::Engine::Image* RightGlowImage() const { return rightGlowImage; }
    Platform::Engine::Image* BackGlowImage() const { return backGlowImage; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
