/*
 * Builds tweens that write material properties step by step, and starts or stops particle systems,
 * accepting null for either.
 */
#include "game/animations/PlantMaterialTweens.h"

#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game::PlantMaterialTweens {

void Play(Platform::Engine::ParticleSystem* system) {
    if (system != nullptr) system->Play();
}

void StopEmitting(Platform::Engine::ParticleSystem* system) {
    if (system != nullptr) system->Stop(true, Platform::Engine::ParticleSystem::StopBehavior::StopEmitting);
}

Platform::Tween::Tweener Float(const std::shared_ptr<Platform::Engine::Material>& material, int id, float from, float to,
                               float seconds) {
    // The shared pointer is captured by value, so the material lives as long as the tween, and one
    // that is null now stays null for the whole run.
    return Platform::Tween::Value<float>(from, to, seconds, [material, id](const float& value) {
        if (material != nullptr) material->SetFloat(id, value);
    });
}

Platform::Tween::Tweener Alpha(const std::shared_ptr<Platform::Engine::Material>& material, float from, float to, float seconds) {
    return Platform::Tween::Value<float>(from, to, seconds, [material](const float& alpha) {
        if (material == nullptr) return;
        // The colour is read afresh on each step, so changes made to its red, green or blue
        // meanwhile survive.
        Platform::Engine::Color colour = material->MainColor();
        colour.a = alpha;
        material->SetMainColor(colour);
    });
}

}  // namespace Game::PlantMaterialTweens
