#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/animations/PlantAnimationController.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class CloneMap;
class Graphic;
class Image;
class Material;
class Mesh;
class ParticleSystem;
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

// The self-contained form of the plant's growth: it reads the touch screen itself and counts how
// long the player holds (a touch resting or moving; one that has just begun or ended does not
// count), rains and darkens while held, and once `maxProgress` is held (at `holdSpeed` a second)
// grows the plant's first stage. The plant's layers rest at 0.9 and grow to 1, the growth starts at
// "_Progress" −0.1, the god rays blend "_Gradient_Lerp" between 0.75 and 1, and the following stage
// is the current one + 1, without wrapping. One hold completes once per life of the component. The
// plant's layers are interface images, as for PlantAnimationController. Main thread only.
class PlantShaderController final : public Platform::Engine::Cloneable<PlantShaderController, Platform::Engine::Component> {
public:
    static constexpr float RestingScale = 0.9f;
    static constexpr float GrownScale = 1.0f;
    static constexpr float GrowthStartProgress = -0.1f;

    bool playIntro = true;
    float introGrowthDuration = 5;
    float introFirstStageProgressValue = 0.35f;
    float darkeningAlpha = 0.25f;
    float darkeningDuration = 1;
    std::vector<std::shared_ptr<Platform::Engine::Texture2D>> plantTextures;
    std::vector<std::shared_ptr<const Platform::Engine::Mesh>> plantMeshes;
    std::vector<float> progressValues;
    std::vector<float> noiseScales;
    std::vector<Platform::Engine::Color> leafcolors;
    std::int32_t startStage = 0;
    float transitionDuration = 1;
    float previousPlantFadeOutDuration = 1;
    float revealDuration = 1;
    float startDelay = 0;
    float InsertLeafExplosion = 1;
    float potStoneGlowDuration = 0;
    Platform::Engine::Vector2 potGlowPosition{-2, -2.7f};
    float lerpMaxValue = 0.75f;
    Platform::Engine::Vector3 godRayGlowMaxScale{1, 1, 1};
    float revealGlowInsertTime = 0;
    float revealGlowSize = 0;
    float revealGlowDuration = 0;
    float revealGlowStartAlpha = 0;
    float revealGlowEndAlpha = 0;
    float distortionDuration = 1;
    Platform::Engine::AnimationCurve bendAnimationCurve;
    std::vector<BendingSettings> bendingAnimationSettings;
    float bendDuration = 1;
    float bendingAnimationStartTime = 6.5f;
    float IntroAnimationDuration = 1;
    float IntroScale = 1.1f;
    Platform::Tween::Ease IntroEase = Platform::Tween::Ease::OutQuad;
    float maxProgress = 3;
    float holdSpeed = 1;

    Platform::Engine::Image* previousPlantMeshRenderer = nullptr;
    Platform::Engine::Image* nextPlantMeshRenderer = nullptr;
    Platform::Engine::Graphic* darkeningMesh = nullptr;
    Platform::Engine::Graphic* godRayGlowMR = nullptr;
    Platform::Engine::RectTransform* godRayGlowPivot = nullptr;
    Platform::Engine::Graphic* glowSpriteRenderer = nullptr;
    Platform::Engine::Graphic* potHorizontalGlow = nullptr;
    std::vector<Platform::Engine::Graphic*> potGlowSprites;
    Platform::Engine::ParticleSystem* rainParticle = nullptr;
    Platform::Engine::ParticleSystem* leafParticle = nullptr;
    std::vector<Platform::Engine::ParticleSystem*> leafParticles;
    Platform::Engine::ParticleSystem* potAtmosphericParticle = nullptr;
    Platform::Engine::ParticleSystem* potAtmosphericParticleIdle = nullptr;
    Platform::Engine::ParticleSystem* potGlowParticle = nullptr;
    Platform::Engine::ParticleSystem* potIntroGlowParticle = nullptr;
    Platform::Engine::ParticleSystem* godRayGlowParticle = nullptr;
    Platform::Engine::ParticleSystem* SilhouetteParticle = nullptr;

    PlantShaderController() = default;
    PlantShaderController(const PlantShaderController& other);
    ~PlantShaderController() override;

    void StartIntroAnimation();
    void AnimateZoomIn();
    void SetToStage();
    void StartGrowthTransition();

    float HoldProgress() const { return holdProgress; }
    bool IsHold() const { return isHold; }
    bool IsCompleted() const { return isCompleted; }
    std::int32_t CurrentStage() const { return currentStage; }
    const Platform::Tween::Sequence& LastSequence() const { return sequence; }
    const std::shared_ptr<Platform::Engine::Material>& NextPlantMaterial() const { return nextPlantMaterial; }
    const std::shared_ptr<Platform::Engine::Material>& PreviousPlantMaterial() const { return previousPlantMaterial; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Prepare();
    void PrepareIntro();
    void Darken(float target);
    void GrowthPreparation();
    void IntroGrowth();
    void StartGodRays(float duration);
    void StopGodRays(float duration);
    void GradientLerp(float from, float to, float duration);
    void RevealGlowGrowAndFade();
    void MovePotGlow(float height, float seconds, Platform::Tween::Ease ease);
    void ShowTexture(Platform::Engine::Image* image, std::size_t stage);
    void SetLayerScales(float scale);

    Platform::Tween::Sequence sequence;
    std::int32_t currentStage = 0;
    std::shared_ptr<Platform::Engine::Material> nextPlantMaterial, previousPlantMaterial, godRayMaterial, glowMaterial;
    std::vector<float> potGlowAlphas;
    std::shared_ptr<const Platform::Engine::Mesh> previousMesh, nextMesh;
    std::vector<std::shared_ptr<Platform::Engine::Sprite>> sprites;
    bool introAnimated = false;
    float holdProgress = 0;
    bool isHold = false;
    bool isCompleted = false;
    Platform::Tween::Tween alphaTween;
};

}  // namespace Game
