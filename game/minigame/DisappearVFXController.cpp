/*
 * Tints a group of particle systems one by one but starts them through the parent alone, skipping
 * null pointers in both cases.
 */
#include "game/minigame/DisappearVFXController.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ParticleSystem.h"

namespace Game {

void DisappearVFXController::SetParticleColors(Platform::Engine::Color color) {
    for (Platform::Engine::ParticleSystem* system : particleSystems) {
        if (system != nullptr) system->main.startColor = color;
    }
}

void DisappearVFXController::PlayParticle() {
    if (parentParticle != nullptr) parentParticle->Play();
}

void DisappearVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // Taking each pointer by reference rewrites the vector's own entries; a plain copy would leave
    // them on the source's systems.
    for (auto*& system : particleSystems) map.Remap(system);
    map.Remap(parentParticle);
}

}  // namespace Game
