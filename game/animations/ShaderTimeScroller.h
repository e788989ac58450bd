#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Material;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;

// The time driver of the koi bubble's shader: from its enabling on, "_CustomTime" of the bubble's
// material instance follows sin(t x 0.1) x 10 of the seconds t since then, so the bubble's surface
// sways slowly back and forth.
class ShaderTimeScroller final : public Platform::Engine::Cloneable<ShaderTimeScroller> {
public:
    KoiBubbleVFXController* koiBubbleVFXController = nullptr;

    float ShaderTime() const { return _shaderTime; }
    float SinusoidalTime() const { return _sinusoidalTime; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<Platform::Engine::Material> _materialInstance;
    float _shaderTime = 0;
    float _sinusoidalTime = 0;
};

}  // namespace Game
