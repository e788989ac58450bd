#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class ParticleSystem;
}  // namespace Platform::Engine

namespace Game {

// The particle effect left where a matched memory card vanishes: `parentParticle` plays them all.
// The systems point into the effect's own hierarchy (copies remap them).
class DisappearVFXController final : public Platform::Engine::Cloneable<DisappearVFXController> {
public:
    void SetParticleColors(Platform::Engine::Color color);
    void PlayParticle();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Platform::Engine::ParticleSystem*> particleSystems;
    Platform::Engine::ParticleSystem* parentParticle = nullptr;
};

}  // namespace Game
