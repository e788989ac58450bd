#pragma once

#include "game/presentation/AvatarVFXBase.h"
#include "game/presentation/GlowTweenSettings.h"

namespace Platform::Engine {
class SpriteRenderer;
}

namespace Game {

// The lotus avatar's effect: on top of the base's glow and distortion, its glow sprite swells once
// in width and height and pulses its alpha without end while the component is enabled; disabled,
// the glow shrinks to nothing. Enabling again starts one alpha loop, never a second beside it.
class LotusAnim final : public Platform::Engine::Cloneable<LotusAnim, AvatarVFXBase> {
public:
    Platform::Engine::SpriteRenderer* glow = nullptr;
    GlowTweenSettings glowScaleX;
    GlowTweenSettings glowScaleY;
    GlowTweenSettings glowAlpha;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void EnableAnimation() override;
    void DisableAnimation() override;
};

}  // namespace Game
