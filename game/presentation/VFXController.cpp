/*
 * Keeps the process-wide list of enabled effect controllers and runs pause, resume, fade, stop and
 * start over it. The enable hook adds a controller, the disable and destroy hooks take it out, and
 * the all-effect operations walk a snapshot of the list. Fades take different paths: background
 * effects share one global shader value, orbs tween their trail's start colour as well as their
 * particles, and other effects tween the colour of their particle materials. Tweens outlast the
 * calls that start them, so those on materials and trails hold references that notice when their
 * object is gone.
 */
#include "game/presentation/VFXController.h"

#include <algorithm>

#include "game/presentation/OrbVFXController.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Material;
using Platform::Engine::ObjectRef;
using Platform::Engine::ParticleSystem;
namespace Tween = Platform::Tween;

constexpr const char* PARTICLE_ALPHA = "_ParticleAlpha";
// The 17th noted fade-out pushes out the 1st, so the list stays bounded however long the process
// runs.
constexpr std::size_t KEPT_FADE_OUTS = 16;

// A function-local static is built on first use, so no other static's initialisation order
// matters. The list holds raw pointers and owns nothing: an entry is valid only because OnDisable
// and OnDestroy remove it.
std::vector<VFXController*>& EnabledControllers() {
    static std::vector<VFXController*> enabled;
    return enabled;
}

// The enabled controllers as they stand now, as references that notice a controller destroyed
// while the caller walks them.
std::vector<ObjectRef<VFXController>> Snapshot() {
    std::vector<ObjectRef<VFXController>> copy;
    copy.reserve(EnabledControllers().size());
    // A controller enabled after this copy is not visited; one that is disabled meanwhile but
    // still exists is.
    for (VFXController* controller : EnabledControllers()) copy.emplace_back(controller);
    return copy;
}

// A linear tween of the material's "_Color" from `from` to `to`, bound to the material.
Tween::Tweener ColorTween(const std::shared_ptr<Material>& material, Color from, Color to, float duration) {
    // Capturing the shared pointer itself would keep the material alive until the tween is
    // dropped. With the weak one, steps after the material's end do nothing.
    std::weak_ptr<Material> weak = material;
    // Each step writes the whole colour, so red, green and blue stay as given here and a colour
    // set by other code during the fade is overwritten.
    return Tween::Value<Color>(from, to, duration,
                               [weak](const Color& c) {
                                   if (auto live = weak.lock()) live->SetMainColor(c);
                               })
        .SetTarget(material.get())
        .SetEase(Tween::Ease::Linear);
}

// An orb's trail start colour from its value now to `to`, linear.
void FadeTrailStart(Platform::Engine::TrailRenderer& trail, Color to, float duration) {
    // The lambdas run after this call has returned, when the trail may have been destroyed, so
    // they hold a checked reference and not the `trail` parameter.
    ObjectRef<Platform::Engine::TrailRenderer> ref(&trail);
    Tween::To<Color>([ref] { return ref ? ref.Get()->startColor : Color{}; },
                     [ref](const Color& c) {
                         if (ref) ref.Get()->startColor = c;
                     },
                     to, duration)
        .SetTarget(&trail)
        .SetEase(Tween::Ease::Linear);
}

// Shared body of FadeOutAllVFX and FadeInAllVFX. No completion callback is passed on, so callers
// get no signal when the fades end.
void FadeAll(bool fadeIn, bool withBg, float duration) {
    for (const auto& ref : Snapshot()) {
        VFXController* controller = ref.Get();
        if (controller == nullptr) continue;
        // A background effect never reaches the material fade below: it either follows the global
        // alpha or, without `withBg`, is left as it is.
        if (controller->isBackgroundAnimation) {
            if (withBg) VFXController::FadeBackgroundParticles(fadeIn ? 1.0f : 0.0f, duration);
            continue;
        }
        if (auto* orb = dynamic_cast<OrbVFXController*>(controller)) {
            Platform::Engine::TrailRenderer* trail = orb->GetOrbTrailRenderer();
            if (trail == nullptr) continue;
            if (fadeIn) {
                // The colour must be read before the next line clears it. A start colour of (0.2,
                // 0.6, 1, 0.5) drops to (0, 0, 0, 0) and then rises to (0.2, 0.6, 1, 1), so the
                // old alpha of 0.5 is not restored.
                const Color start = trail->startColor;
                trail->startColor = {0, 0, 0, 0};
                FadeTrailStart(*trail, {start.r, start.g, start.b, 1}, duration);
            } else {
                FadeTrailStart(*trail, {0, 0, 0, 0}, duration);
            }
        }
        // Fading in forces alpha 0 first; fading out passes false for `setInitial`, so it starts
        // from the alpha the material has now and the last argument is ignored.
        VFXController::FadeAllParticleMaterials(controller->GetVFXModel({}), duration, fadeIn ? 1.0f : 0.0f, fadeIn,
                                                0.0f);
    }
}

}  // namespace

// This is the live list, not a copy: enabling or disabling a controller while iterating over it
// invalidates the iteration.
const std::vector<VFXController*>& VFXController::ActiveVFXControllers() { return EnabledControllers(); }

void VFXController::OnEnable() {
    auto& enabled = EnabledControllers();
    // The search keeps a controller from being listed twice, which would make the all-effect
    // operations handle it twice.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
}

void VFXController::OnDisable() { std::erase(EnabledControllers(), this); }

// Repeats the removal of OnDisable so that no dangling pointer stays behind if destruction comes
// without it; erasing an absent entry does nothing.
void VFXController::OnDestroy() { std::erase(EnabledControllers(), this); }

VFXModel VFXController::GetVFXModel(std::function<void()> onComplete) {
    VFXModel model;
    // The spans view this controller's vectors without copying them, so the model must not be used
    // after the controller is gone or after either vector has been resized.
    model.ParticleSystems = particleSystems;
    model.ParticleSystemRenderers = particleSystemRenderers;
    model.OnComplete = std::move(onComplete);
    if (waterRenderer != nullptr) model.WaterMaterial = waterRenderer->GetMaterial();
    if (secondRenderer != nullptr) model.AuroraMaterial = secondRenderer->GetMaterial();
    return model;
}

void VFXController::PauseParticles() {
    for (ParticleSystem* system : particleSystems) {
        if (system != nullptr) system->Pause();
    }
}

// No record is kept of which systems were running before a pause, so Play goes to every listed
// system whatever its earlier state.
void VFXController::ResumeParticles() {
    for (ParticleSystem* system : particleSystems) {
        if (system != nullptr) system->Play();
    }
}

void VFXController::SetMaskRendererStatus(bool status) {
    if (maskRenderer == nullptr) return;
    maskRenderer->GetMaterial()->SetRenderQueue(status ? MASK_ON_RENDER_QUEUE : MASK_OFF_RENDER_QUEUE);
}

// A one-way switch: no method here activates these objects again, and StartAllBackgroundVFX only
// plays systems without activating their objects.
void VFXController::CloseTierDependentParticles(bool isOpen) {
    if (isOpen) return;
    for (ParticleSystem* system : tierDependentParticleSystems) {
        if (system == nullptr) continue;
        system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        system->Clear(true);
        system->GetGameObject().SetActive(false);
    }
}

void VFXController::SetWaterMaterialQuality(bool highQuality) {
    if (waterRenderer == nullptr || lowQualityWaterMaterial == nullptr || highQualityWaterMaterial == nullptr) return;
    waterRenderer->SetSharedMaterial(highQuality ? highQualityWaterMaterial : lowQualityWaterMaterial);
}

// Works from the renderer list alone and starts independent tweens, with no handle returned and no
// completion signal. Unlike the overload taking a model, it applies a negative `initialAlpha` as
// given.
void VFXController::FadeAllParticleMaterials(float duration, float targetAlpha, bool setInitial, float initialAlpha) {
    const int colorId = Material::ColorId();
    for (auto* renderer : particleSystemRenderers) {
        if (renderer == nullptr) continue;
        const auto& material = renderer->GetMaterial();
        if (!material->HasColor(colorId)) continue;
        Color color = material->MainColor();
        // With alpha now at 0.6, `initialAlpha` 0 and target 1, the tween runs from 0 to 1 when
        // this is set and from 0.6 to 1 when it is not. `color` is changed too because it is the
        // tween's start value.
        if (setInitial) {
            color.a = initialAlpha;
            material->SetMainColor(color);
        }
        ColorTween(material, color, {color.r, color.g, color.b, targetAlpha}, duration);
    }
}

Tween::Sequence VFXController::FadeAllParticleMaterials(const VFXModel& model, float duration, float targetAlpha,
                                                        bool setInitial, float initialAlpha) {
    const int colorId = Material::ColorId();
    Tween::Sequence sequence = Tween::NewSequence();
    const std::size_t count = model.ParticleSystems.size();
    // The shorter list sets the limit: 3 systems with 2 renderers give indices 0 and 1. The
    // systems serve only for this count, so a null system does not exclude its renderer.
    for (std::size_t i = 0; i < count && i < model.ParticleSystemRenderers.size(); ++i) {
        auto* renderer = model.ParticleSystemRenderers[i];
        if (renderer == nullptr || renderer->IsDestroyed()) continue;
        const auto& material = renderer->GetMaterial();
        if (!material->HasColor(colorId)) continue;
        Color color = material->MainColor();
        // Both conditions are needed, since a caller may ask for an initial alpha and still pass a
        // negative one to keep the current value.
        if (setInitial && initialAlpha >= 0) {
            color.a = initialAlpha;
            material->SetMainColor(color);
        }
        sequence.Join(ColorTween(material, color, {color.r, color.g, color.b, targetAlpha}, duration));
    }
    // The sequence ends long after `model` may have gone, so the callback is copied out of it. It
    // may be empty, and calling an empty std::function would throw, hence the check inside.
    auto done = model.OnComplete;
    sequence.SetEase(Tween::Ease::Linear).OnComplete([done] {
        if (done) done();
    });
    return sequence;
}

void VFXController::BringFrontHintTutorialRainParticles() {
    if (!_isHintTutorialVFX) return;
    for (auto* renderer : _hintTutorialRainParticles) {
        if (renderer == nullptr) continue;
        renderer->SetSortingLayerName("Tutorial");
        renderer->SetSortingOrder(1);
    }
}

void VFXController::PushBackHintTutorialRainParticles() {
    if (!_isHintTutorialVFX) return;
    for (auto* renderer : _hintTutorialRainParticles) {
        if (renderer == nullptr) continue;
        renderer->SetSortingLayerName("BackgroundEffect");
        renderer->SetSortingOrder(1);
    }
}

void VFXController::OnHitPointsRegistered(const WheelRainHitPositionsEvent& /*payload*/) {}
void VFXController::OnHitPointsRegistered(const HintRainHitPositionsEvent& /*payload*/) {}
void VFXController::OnLevelCompleted() {}
void VFXController::PauseAnimation() {}
void VFXController::ResumeAnimation() {}

// Covers background effects too, but only their particle systems: the virtual PauseAnimation hook
// is not called from here.
void VFXController::PauseAllVFX() {
    for (const auto& ref : Snapshot()) {
        if (ref) ref.Get()->PauseParticles();
    }
}

void VFXController::ResumeAllVFX() {
    for (const auto& ref : Snapshot()) {
        if (ref) ref.Get()->ResumeParticles();
    }
}

void VFXController::FadeOutAllVFX(bool withBg, float duration) {
    auto& noted = FadeOuts();
    // Noted before the fade starts and even if no controller is enabled, so the list records
    // requests and not their effect. Fade-ins are not noted.
    noted.push_back({withBg, duration});
    if (noted.size() > KEPT_FADE_OUTS) noted.erase(noted.begin());
    FadeAll(false, withBg, duration);
}

void VFXController::FadeInAllVFX(bool withBg, float duration) { FadeAll(true, withBg, duration); }

// The start is derived from the target and not read from the current value: target 0 runs from 1
// to 0, target 1 from 0 to 1, and 0.25 would first jump to 0.75. `globalAlpha` is not updated by
// this tween.
Tween::Tweener VFXController::FadeBackgroundParticles(float targetAlpha, float duration) {
    return Tween::Value<float>(1.0f - targetAlpha, targetAlpha, duration,
                               [](const float& value) { Material::SetGlobalFloat(PARTICLE_ALPHA, value); })
        .SetEase(Tween::Ease::Linear);
}

void VFXController::SetGlobalAlpha(float value) {
    globalAlpha = value;
    Material::SetGlobalFloat(PARTICLE_ALPHA, value);
}

void VFXController::StopAllBackgroundVFX() {
    for (const auto& ref : Snapshot()) {
        VFXController* controller = ref.Get();
        // Restarting looks through the same enabled list, so a background controller disabled
        // between stop and start is not restarted.
        if (controller == nullptr || !controller->isBackgroundAnimation) continue;
        for (ParticleSystem* system : controller->particleSystems) {
            if (system == nullptr) continue;
            system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
            system->Clear(true);
        }
        // Only these surfaces are hidden by deactivating their objects; the particle systems are
        // merely emptied, which is why a plain Play brings them back.
        for (auto* renderer : {controller->waterRenderer, controller->secondRenderer, controller->maskRenderer}) {
            if (renderer != nullptr) renderer->GetGameObject().SetActive(false);
        }
    }
}

void VFXController::StartAllBackgroundVFX() {
    for (const auto& ref : Snapshot()) {
        VFXController* controller = ref.Get();
        if (controller == nullptr || !controller->isBackgroundAnimation) continue;
        for (ParticleSystem* system : controller->particleSystems) {
            if (system != nullptr) system->Play(true);
        }
        for (auto* renderer : {controller->waterRenderer, controller->secondRenderer, controller->maskRenderer}) {
            if (renderer != nullptr) renderer->GetGameObject().SetActive(true);
        }
    }
}

std::vector<VFXController::FadeOut>& VFXController::FadeOuts() {
    static std::vector<FadeOut> fadeOuts;
    return fadeOuts;
}

// The list of enabled controllers is left alone, so a fixture has to disable or destroy its own
// controllers.
void VFXController::ResetForTests() {
    FadeOuts().clear();
    SetGlobalAlpha(1.0f);
}

// Rewrites the copied pointers in place so that a clone works on its own hierarchy. A new pointer
// field into the hierarchy has to be added here, or the clone would go on driving the template's
// object. The two water quality materials are not remapped.
void VFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    for (auto*& system : particleSystems) map.Remap(system);
    for (auto*& renderer : particleSystemRenderers) map.Remap(renderer);
    map.Remap(waterRenderer);
    map.Remap(secondRenderer);
    map.Remap(maskRenderer);
    for (auto*& system : tierDependentParticleSystems) map.Remap(system);
    for (auto*& renderer : _hintTutorialRainParticles) map.Remap(renderer);
}

}  // namespace Game
