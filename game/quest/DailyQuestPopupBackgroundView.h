#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Physics.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class Camera;
class CloneMap;
class Material;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

class KoiView;
class RippleCastClick;
enum class FidelityLevel;

// The koi pond behind the daily quest popup: the water, the ground's stone rim, two palm shadows,
// the particle layers and the koi swimming in it. Each frame the first touch that began makes a
// ripple through the ripple caster (touches only: the mouse makes none); the first touch that
// ended or was cancelled finds the koi collider under it (koi camera, koi layers) and lets that koi
// react: the single koi first, then the pooled koi in order until one takes it. SetWaterAnimation
// picks the water for the quality tier: Tier1 the high material with shader ripples, Tier2 the
// middle one with shader ripples, Tier3 and Tier4 the low one with particle ripples (nothing without
// all three materials). The popup controller makes it once from its template and reuses it; its
// view fills `koiPool` and fits the pond to the camera's view (FitToView). Main thread only.
class DailyQuestPopupBackgroundView final : public Platform::Engine::Cloneable<DailyQuestPopupBackgroundView> {
public:
    // The pond's size in its own units (the water's picture at its pixels per unit).
    static constexpr float POND_WIDTH = 4.615f;
    static constexpr float POND_HEIGHT = 10.0f;

    // The pond template: water with its collider and ripple caster, ground, palm shadows, particle
    // layers and the particle ripple's template.
    static DailyQuestPopupBackgroundView& MakeTemplate();
    static const DailyQuestPopupBackgroundView& Template();

    DailyQuestPopupBackgroundView() = default;
    DailyQuestPopupBackgroundView(const DailyQuestPopupBackgroundView& other) = default;

    void SetWaterAnimation(FidelityLevel level);
    // Centres the pond on the camera's view and scales it to cover the view.
    void FitToView(const Platform::Engine::Camera& camera);
    // Every renderer of the pond on that sorting layer, from `baseOrder` up (water, koi, ground,
    // shadows, particles).
    void SetSortingOrders(const std::string& layer, int baseOrder);

    Platform::Engine::SpriteRenderer* WaterRenderer() const { return waterRenderer; }
    std::shared_ptr<Platform::Engine::Material> WaterMaterial() const;
    Platform::Engine::SpriteRenderer* Background() const { return background; }
    Platform::Engine::SpriteRenderer* PalmShadowLeft() const { return palmShadowLeft; }
    Platform::Engine::SpriteRenderer* PalmShadowRight() const { return palmShadowRight; }
    Platform::Engine::ParticleSystem* TopParticles() const { return topParticles; }
    Platform::Engine::ParticleSystem* BottomParticles() const { return bottomParticles; }
    KoiView* Koi() const { return koi; }
    RippleCastClick* GetRippleCastClick() const { return rippleCastClick; }
    Platform::Engine::GameObject* KoiParent() const { return koiParent; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::SpriteRenderer* waterRenderer = nullptr;
    Platform::Engine::SpriteRenderer* background = nullptr;
    Platform::Engine::SpriteRenderer* palmShadowLeft = nullptr;
    Platform::Engine::SpriteRenderer* palmShadowRight = nullptr;
    Platform::Engine::ParticleSystem* topParticles = nullptr;
    Platform::Engine::ParticleSystem* bottomParticles = nullptr;
    KoiView* koi = nullptr;
    Platform::Engine::ParticleSystem* snowParticle = nullptr;
    RippleCastClick* rippleCastClick = nullptr;
    Platform::Engine::Camera* koiRayCamera = nullptr;
    std::int32_t koiLayerMask = Platform::Engine::Physics::AllLayers;
    std::vector<KoiView*> koiPool;
    Platform::Engine::GameObject* koiParent = nullptr;
    std::shared_ptr<Platform::Engine::Material> lowQualityWaterMaterial;
    std::shared_ptr<Platform::Engine::Material> middleQualityWaterMaterial;
    std::shared_ptr<Platform::Engine::Material> highQualityWaterMaterial;

protected:
    void Update() override;

private:
    void HandleKoiTouch(Platform::Engine::Vector2 screenPosition);
};

}  // namespace Game
