#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class AudioSource;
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

class BasePlatformHapticProvider;
class SoundManager;

// The bend of one plant stage (only the power is read).
struct BendingSettings {
    Platform::Engine::AnimationCurve BendAnimationCurve;
    float BendingOffset = 0;
    float BendingPower = 0;
};

// The plant of the plant-growing event, drawn with two layers of one plant shader: the previous
// plant shows the stage the player has reached, the next plant grows the following stage over it by
// its "_Progress". It owns the watering feedback of a hold (rain, a darkening overlay, the water
// loop), the growth transition of a finished stage (zoom, god rays, silhouette particles, reveal
// glow, leaf burst with a Success haptic, bend), its shorter skip form and the intro's growth. It
// never advances its stage itself: the popup sets the new stage after a transition.
//
// The layers are interface images (the popup's scene is a canvas): each takes its own material
// instance, and the texture the shader would sample ("_MainTex" of the previous plant, "_NextPlant"
// of the next) is shown as the image's picture. Renderers, particle systems and services that are
// not set are skipped. Sequences stay running when a new one starts; all of them stop with the
// controller. Main thread only.
class PlantAnimationController {
public:
    static constexpr float PlantScaleDefault = 1.85f;
    static constexpr float PlantGrownScale = 2.0f;
    static constexpr float SKIPPED_REVEAL_DURATION = 1.0f;
    static constexpr float GROWTH_START_PROGRESS = -0.15f;
    // How much earlier the skip transition places its triggers than the full one.
    static constexpr float SKIP_TRIGGER_ADVANCE = 5.0f;
    static int PropMainTex();
    static int PropNextPlant();
    static int PropProgress();
    static int PropRevealColorLerp();
    static int PropBendStrength();
    static int PropVisibility();
    static int PropGodRayPower();
    static int PropGradientLerp();
    static int PropNoiseScale();

    PlantAnimationController() = default;
    // A copy (a spawned plant from its template) takes the settings and the bindings, not the
    // running state.
    PlantAnimationController(const PlantAnimationController& other) = default;
    PlantAnimationController& operator=(const PlantAnimationController& other) = default;

    // Settings of the template.
    bool playIntroOnStart = true;
    float introGrowthDuration = 5;
    Platform::Engine::Vector2 introPotGlowValue{0, 0.8f};
    float introFirstStageProgress = 0.35f;
    float darkeningTargetAlpha = 0.25f;
    float holdDarkeningAlpha = 0.75f;
    float darkeningFadeDuration = 1;
    std::vector<std::shared_ptr<Platform::Engine::Texture2D>> plantStageTextures;
    std::vector<std::shared_ptr<const Platform::Engine::Mesh>> plantStageMeshes;
    std::vector<float> stageProgressValues;
    std::vector<float> stageNoiseScales;
    std::vector<Platform::Engine::Color> leafColorsByStage;
    std::int32_t initialStage = 0;
    float growthTransitionDuration = 1;
    float previousPlantFadeTime = 1;
    float colorRevealDuration = 1;
    float animationStartDelay = 0;
    float leafExplosionTriggerTime = 1;
    float maxRevealLerpValue = 0.75f;
    Platform::Engine::Vector3 godRayMaxScale{1, 1, 1};
    float revealGlowTriggerTime = 0;
    float revealGlowTargetSize = 0;
    float revealGlowAnimDuration = 0;
    float revealGlowStartAlpha = 0;
    float revealGlowEndAlpha = 0;
    float silhouetteDistortionDuration = 1;
    Platform::Engine::AnimationCurve bendAnimationCurve;
    std::vector<BendingSettings> bendSettingsByStage;
    float bendAnimationDuration = 1;
    float bendAnimationStartTime = 6.5f;
    float cameraZoomDuration = 1;
    float cameraZoomScale = 1.1f;
    Platform::Tween::Ease cameraZoomEase = Platform::Tween::Ease::OutQuad;

    // What the scene binds: the layers, the overlay, the god rays, the glows (their materials' alphas
    // are the "_Color" alphas), the transform whose parent zooms, and the effects.
    Platform::Engine::Image* previousPlantRenderer = nullptr;
    Platform::Engine::Image* nextPlantRenderer = nullptr;
    Platform::Engine::Graphic* darkeningOverlay = nullptr;
    Platform::Engine::Graphic* godRayRenderer = nullptr;
    Platform::Engine::RectTransform* godRayPivot = nullptr;
    Platform::Engine::Graphic* revealGlowSprite = nullptr;
    Platform::Engine::Graphic* potHorizontalGlow = nullptr;
    Platform::Engine::RectTransform* plantTransform = nullptr;
    Platform::Engine::ParticleSystem* rainParticles = nullptr;
    Platform::Engine::ParticleSystem* mainLeafParticles = nullptr;
    std::vector<Platform::Engine::ParticleSystem*> additionalLeafParticles;
    Platform::Engine::ParticleSystem* potAmbientParticles = nullptr;
    Platform::Engine::ParticleSystem* potIdleParticles = nullptr;
    Platform::Engine::ParticleSystem* potGlowParticles = nullptr;
    Platform::Engine::ParticleSystem* godRayParticles = nullptr;
    Platform::Engine::ParticleSystem* silhouetteParticles = nullptr;

    // The creation steps, once the scene has bound the plant: material instances, the growth at its
    // start, the plant scales, the intro's empty state when asked, the leaf colour, no rain.
    void Create();
    void SetSoundManager(SoundManager* soundManager) { _soundManager = soundManager; }
    void SetHapticProvider(BasePlatformHapticProvider* hapticProvider) { _hapticProvider = hapticProvider; }

    void SetInitialStateToStage(std::int32_t stageIndex);
    void SetToInitialStage();
    void OnHoldStarted();
    void OnHoldEnded();
    float HoldDarkeningAlpha() const { return holdDarkeningAlpha; }
    void AnimateDarkeningOverlay(float targetAlpha);
    // Prepares the next stage, then plays the full or the skip transition; `onComplete` (may be
    // empty) runs when the transition's sequence completes.
    void StartGrowthTransition(std::function<void()> onComplete, bool isSkip);
    void StartGrowthTransition() { StartGrowthTransition({}, false); }
    void PlayIntroGrowthSequence();
    void StartIntroParticles();
    Platform::Tween::Sequence FadeOutVFXSequence();
    Platform::Tween::Sequence CameraZoom(bool zoomIn);

    // Read by the popup and by tests.
    std::int32_t CurrentStage() const { return _currentStage; }
    std::int32_t FollowingStage() const;
    const Platform::Tween::Sequence& ActiveSequence() const { return _run.activeSequence; }
    const Platform::Tween::Tween& DarkeningTween() const { return _run.darkeningTween; }
    bool IsWaterLoopRunning() const { return _run.waterLoopSource != nullptr; }
    const std::shared_ptr<Platform::Engine::Material>& NextPlantMaterial() const { return _run.nextPlantMaterial; }
    const std::shared_ptr<Platform::Engine::Material>& PreviousPlantMaterial() const { return _run.previousPlantMaterial; }
    const std::shared_ptr<Platform::Engine::Material>& GodRayMaterial() const { return _run.godRayMaterial; }
    const std::shared_ptr<Platform::Engine::Material>& DarkeningMaterial() const { return _run.darkeningMaterial; }
    const std::shared_ptr<Platform::Engine::Material>& RevealGlowMaterial() const { return _run.revealGlowMaterial; }
    // The meshes in the two layers' slots and the one the silhouette particles emit from.
    const std::shared_ptr<const Platform::Engine::Mesh>& PreviousPlantMesh() const { return _run.previousMesh; }
    const std::shared_ptr<const Platform::Engine::Mesh>& NextPlantMesh() const { return _run.nextMesh; }
    // The bend setting's index that the next bend reads.
    std::size_t BendIndex() const;

private:
    // The running state: never copied with the settings, and every sequence of it stops with it.
    struct Running {
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
        ~Running();

        std::shared_ptr<Platform::Engine::Material> nextPlantMaterial, previousPlantMaterial, godRayMaterial, darkeningMaterial,
            revealGlowMaterial, potGlowMaterial;
        std::shared_ptr<const Platform::Engine::Mesh> previousMesh, nextMesh;
        std::vector<std::shared_ptr<Platform::Engine::Sprite>> stageSprites;
        Platform::Tween::Sequence activeSequence;
        std::vector<Platform::Tween::Sequence> sequences;
        Platform::Tween::Tween darkeningTween;
        Platform::Engine::AudioSource* waterLoopSource = nullptr;
    };

    std::shared_ptr<Platform::Engine::Material> MaterialOf(Platform::Engine::Graphic* graphic);
    void ShowTexture(Platform::Engine::Image* image, std::size_t stage);
    void SetupIntroState();
    void SetupLeafParticleColor();
    void StopRainEffect();
    void SetPlantScales(float scale);
    void SetSilhouetteVelocity(bool spread);
    void SetSilhouetteMesh(std::size_t stage);
    void AnimateGradientLerp(float from, float to, float duration);
    void StartGodRayEffect(float duration);
    void StopGodRayEffect(float duration);
    void RevealGlowAlpha(float to, float duration, Platform::Tween::Ease ease);
    Platform::Tween::Tweener CreateProgressTween(float from, float to, float duration);
    Platform::Tween::Tweener CreateRevealColorTween();
    Platform::Tween::Tweener CreateVisibilityFadeTween(bool isSkipped);
    Platform::Tween::Tweener CreateRevealGlowFadeInTween(bool isSkipped);
    Platform::Tween::Sequence CreateScaleUpSequence(bool isSkipped);
    void PrepareGrowthAnimation();
    void ExecuteGrowthSequence(std::function<void()> onComplete);
    void ExecuteGrowthSequenceForSkip(std::function<void()> onComplete);
    void AnimateFastGrowth();
    void LeafBurst();
    void OnRevealGlowTrigger();
    void CreateBendAnimation();
    Platform::Tween::Sequence& Keep(Platform::Tween::Sequence sequence);
    std::size_t StageCount() const { return plantStageTextures.size(); }

    std::int32_t _currentStage = 0;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    Running _run;
};

}  // namespace Game
