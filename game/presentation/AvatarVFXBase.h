#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class BaseRenderer;
class CloneMap;
class Material;
}  // namespace Platform::Engine

namespace Game {

// The glow and distortion of an animated avatar (the base of the koi and lotus avatar effects): while
// it is enabled the front material's "_Glow_Power" swings between 0.5 and 1 every second, and the
// distortion of both materials ramps from 0 to DistortionPower; disabling stops its tweens and turns
// the glow off, leaving the distortion where it got to. Without a front material it logs an error
// and starts nothing.
class AvatarVFXBase : public Platform::Engine::Cloneable<AvatarVFXBase> {
public:
    static constexpr const char* LOG_TAG = "AVATAR_VFX";

    Platform::Engine::BaseRenderer* frontMesh = nullptr;
    Platform::Engine::BaseRenderer* BackgroundMesh = nullptr;
    std::shared_ptr<Platform::Engine::Material> material;
    std::shared_ptr<Platform::Engine::Material> backgroundMaterial;
    float DistortionPower = 0.0125f;
    float DistortionTransitionDuration = 1;

    const std::vector<Platform::Tween::Tween>& ActiveTweens() const { return activeTweens; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void EnableAnimation();
    virtual void DisableAnimation();

    std::vector<Platform::Tween::Tween> activeTweens;
};

}  // namespace Game
