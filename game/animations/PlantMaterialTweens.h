#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class Material;
class ParticleSystem;
}  // namespace Platform::Engine

namespace Game::PlantMaterialTweens {

// Equal within float tolerance: closer than a millionth of the larger magnitude, or than eight
// times the smallest positive float.
inline bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

void Play(Platform::Engine::ParticleSystem* system);

// Stops emitting, with the child systems; live particles run out.
void StopEmitting(Platform::Engine::ParticleSystem* system);

// A value tween writing a material's float (nothing without a material).
Platform::Tween::Tweener Float(const std::shared_ptr<Platform::Engine::Material>& material, int id, float from, float to,
                               float seconds);

// A value tween writing the alpha of a material's main colour.
Platform::Tween::Tweener Alpha(const std::shared_ptr<Platform::Engine::Material>& material, float from, float to, float seconds);

}  // namespace Game::PlantMaterialTweens
