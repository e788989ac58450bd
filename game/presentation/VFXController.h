#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Tween {
class Sequence;
class Tweener;
}  // namespace Platform::Tween

namespace Platform::Engine {
class BaseRenderer;
class CloneMap;
class Material;
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace Platform::Engine

namespace Game {

struct HintRainHitPositionsEvent;
struct WheelRainHitPositionsEvent;

// What the particle fades of an effect work on: the controller's particle systems and renderers
// (its own lists, index-aligned), the callback run when a fade ends, and the material instances of
// its water and aurora surfaces (none when the effect has no such renderer).
struct VFXModel {
    std::span<Platform::Engine::ParticleSystem* const> ParticleSystems;
    std::span<Platform::Engine::ParticleSystemRenderer* const> ParticleSystemRenderers;
    std::function<void()> OnComplete;
    std::shared_ptr<Platform::Engine::Material> WaterMaterial;
    std::shared_ptr<Platform::Engine::Material> AuroraMaterial;
};

// The component at the root of every effect template (orbs, glows, the moon, pulses, the koi bubble,
// the animated set backgrounds): it lists the effect's particle systems and their renderers and,
// while it is enabled, stands in the process-wide list of enabled controllers, over which the static
// operations pause, resume, fade, stop and restart every effect at once (menus and popups covering
// the scene). The background animation service drives the current background effect through the
// five virtual hooks (hit positions of the wheel and of a hint button, level completed, pause and
// resume), which do nothing here. The all-effect operations walk a copy of the list, so controllers
// that come or go meanwhile do not disturb them. Main thread only.
class VFXController : public Platform::Engine::Cloneable<VFXController> {
public:
    static constexpr int MASK_ON_RENDER_QUEUE = 2000;
    static constexpr int MASK_OFF_RENDER_QUEUE = 3000;

    // Template fields (references into the effect's own hierarchy follow its copies).
    std::vector<Platform::Engine::ParticleSystem*> particleSystems;
    std::vector<Platform::Engine::ParticleSystemRenderer*> particleSystemRenderers;
    Platform::Engine::BaseRenderer* waterRenderer = nullptr;
    Platform::Engine::BaseRenderer* secondRenderer = nullptr;
    Platform::Engine::BaseRenderer* maskRenderer = nullptr;
    std::shared_ptr<Platform::Engine::Material> lowQualityWaterMaterial;
    std::shared_ptr<Platform::Engine::Material> highQualityWaterMaterial;
    bool isBackgroundAnimation = false;
    std::vector<Platform::Engine::ParticleSystem*> tierDependentParticleSystems;
    bool isFallback = false;
    bool _isHintTutorialVFX = false;
    std::vector<Platform::Engine::ParticleSystemRenderer*> _hintTutorialRainParticles;

    const std::vector<Platform::Engine::ParticleSystem*>& ParticleSystems() const { return particleSystems; }
    const std::vector<Platform::Engine::ParticleSystemRenderer*>& ParticleSystemRenderers() const {
        return particleSystemRenderers;
    }
    // The enabled controllers, in the order they were enabled.
    static const std::vector<VFXController*>& ActiveVFXControllers();

    VFXModel GetVFXModel(std::function<void()> onComplete);
    // Pause / play every particle system of the list.
    void PauseParticles();
    void ResumeParticles();
    // The mask renderer's material render queue: 2000 for true, 3000 for false; nothing without one.
    void SetMaskRendererStatus(bool status);
    // With isOpen false every tier-dependent system stops with its children, loses its particles and
    // its object is deactivated; true does nothing.
    void CloseTierDependentParticles(bool isOpen);
    // The water renderer gets the high- or low-quality material (only when it and both exist).
    void SetWaterMaterialQuality(bool highQuality);
    // Each particle renderer whose material has "_Color": optionally its alpha set to `initialAlpha`
    // first, then a linear tween to the same colour at `targetAlpha`.
    void FadeAllParticleMaterials(float duration, float targetAlpha, bool setInitial, float initialAlpha);
    // The hint tutorial's rain renderers to the "Tutorial" layer (front) or "BackgroundEffect"
    // (back), order 1; only on a controller marked as the hint tutorial's effect.
    void BringFrontHintTutorialRainParticles();
    void PushBackHintTutorialRainParticles();

    // The hooks of the background animation service.
    virtual void OnHitPointsRegistered(const WheelRainHitPositionsEvent& payload);
    virtual void OnHitPointsRegistered(const HintRainHitPositionsEvent& payload);
    virtual void OnLevelCompleted();
    virtual void PauseAnimation();
    virtual void ResumeAnimation();

    static void PauseAllVFX();
    static void ResumeAllVFX();
    // Fades every enabled effect out (in): background effects through the global "_ParticleAlpha"
    // only when `withBg`, every other effect's particle materials to alpha 0 (from 0 to 1), an orb's
    // trail start colour to transparent black (to its colour at full alpha); an orb without a trail
    // renderer is left out altogether.
    static void FadeOutAllVFX(bool withBg, float duration);
    static void FadeInAllVFX(bool withBg, float duration);
    // A linear tween of a number from 1 - target to target that writes the global "_ParticleAlpha".
    static Platform::Tween::Tweener FadeBackgroundParticles(float targetAlpha, float duration);
    // One linear colour tween per particle material of the model (those with "_Color"), grouped; the
    // sequence's completion runs the model's OnComplete. A negative initial alpha means none.
    static Platform::Tween::Sequence FadeAllParticleMaterials(const VFXModel& model, float duration, float targetAlpha,
                                                              bool setInitial, float initialAlpha);
    // The global "_ParticleAlpha" at once.
    static void SetGlobalAlpha(float value);
    // Every background effect's systems stopped and cleared (played) with their children, and the
    // objects of its water, second and mask renderers hidden (shown).
    static void StopAllBackgroundVFX();
    static void StartAllBackgroundVFX();

    // The fade-outs of every effect asked for, newest last (the last few; diagnostics and tests).
    struct FadeOut {
        bool withBg = false;
        float duration = 0;
    };
    static std::vector<FadeOut>& FadeOuts();
    // The last value given to SetGlobalAlpha.
    static constinit inline float globalAlpha = 1.0f;
    // Back to a fresh process (test fixtures): no fade-outs noted, the global particle alpha 1.
    static void ResetForTests();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    // The enable hook: joins the enabled list (a derived hook calls this first).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Game
