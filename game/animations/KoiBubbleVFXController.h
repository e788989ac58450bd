// Stand-in: the bubble effect a koi arrives in, with its shader's material (comes with the feature animations)
#pragma once

#include <memory>
#include <string>

#include "game/presentation/VFXController.h"
#include "game/presentation/VFXLook.h"

namespace Platform::Engine {
class BaseRenderer;
class GameObject;
class Material;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the koi bubble effect, as far as its shader's time driver needs it: the renderer of
// the bubble and its material instance, and the reveal the koi bar plays (counted in `reveals`).
// The koi feature's own animation of it comes with the feature animations.
class KoiBubbleVFXController final : public Platform::Engine::Cloneable<KoiBubbleVFXController, VFXController> {
public:
    Platform::Engine::BaseRenderer* bubbleRenderer = nullptr;

    // The bubble renderer's own material instance (none without a renderer).
    std::shared_ptr<Platform::Engine::Material> GetMaterialInstance() const;

    // The reveal: the effect starts at three quarters of its size, its particles play and it grows
    // to full size over 1 s (OutBack).
    void AnimateBubbleReveal();
    int reveals = 0;

    // The bubble's template: a soft disc drawn additively in the look's colour and size, with the
    // shader's time driver on it.
    static Platform::Engine::GameObject& MakeTemplate(const std::string& name, const VFXLook& look);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
