#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Game::PlantMaterialTweens {

// Equal within float tolerance: closer than a millionth of the larger magnitude, or than eight
// times the smallest positive float.
inline bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

inline void Play(Platform::Engine::ParticleSystem* system) {
    if (system != nullptr) system->Play();
}

// Stops emitting, with the child systems; live particles run out.
inline void StopEmitting(Platform::Engine::ParticleSystem* system) {
    if (system != nullptr) system->Stop(true, Platform::Engine::ParticleSystem::StopBehavior::StopEmitting);
}

// A value tween writing a material's float (nothing without a material).
inline Platform::Tween::Tweener Float(const std::shared_ptr<Platform::Engine::Material>& material, int id, float from, float to,
                                      float seconds) {
    return Platform::Tween::Value<float>(from, to, seconds, [material, id](const float& value) {
        if (material != nullptr) material->SetFloat(id, value);
    });
}

// A value tween writing the alpha of a material's main colour.
inline Platform::Tween::Tweener Alpha(const std::shared_ptr<Platform::Engine::Material>& material, float from, float to, float seconds) {
    return Platform::Tween::Value<float>(from, to, seconds, [material](const float& alpha) {
        if (material == nullptr) return;
        Platform::Engine::Color colour = material->MainColor();
        colour.a = alpha;
        material->SetMainColor(colour);
    });
}

}  // namespace Game::PlantMaterialTweens
