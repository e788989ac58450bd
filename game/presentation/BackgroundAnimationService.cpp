/*
 * Runs two background layers, the player's own and the facade, in answer to game events and direct
 * calls. A load picks and makes the new layer, destroys the one before it, sets it up for the
 * device tier and fades it in. Water and aurora fade through each layer's own materials, but all
 * particles share one global alpha, so fading one layer's particles also affects the other's. Both
 * layers are held as ObjectRefs, which are checked again when a delayed callback runs. Inject has
 * to come before Initialize, which loads the first layer straight away.
 */
#include "game/presentation/BackgroundAnimationService.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/HintTutorialAnimEndedEvent.h"
#include "game/shell/events/HintTutorialAnimStartedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/LevelInfo.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

constexpr const char* ALPHA_MULTIPLIER = "_alphaMultiplier";

// The water and aurora surfaces' "_alphaMultiplier" from `from` to `to` (Linear).
void FadeSurfaces(VFXController& layer, float from, float to, float seconds) {
    const VFXModel model = layer.GetVFXModel({});
    for (const auto& material : {model.WaterMaterial, model.AuroraMaterial}) {
        // Either surface may be absent, since a look can leave out water, aurora or both.
        if (!material) continue;
        // A fade of no length ignores `from`; loading and disposing the facade both come through
        // here with 0 seconds.
        if (seconds <= 0.0f) {
            material->SetFloat(ALPHA_MULTIPLIER, to);   // at once, not on the next frame
            continue;
        }
        Platform::Engine::TweenFloat(material, ALPHA_MULTIPLIER, from, to, seconds).SetEase(Platform::Tween::Ease::Linear);
    }
}

// The global particle alpha from 1 - alpha to alpha; a fade of no length sets it at once.
Platform::Tween::Tweener FadeLayerParticles(float alpha, float seconds) {
    if (seconds <= 0.0f) Platform::Engine::Material::SetGlobalFloat("_ParticleAlpha", alpha);
    // The tween is started even when the alpha has just been set, so that the caller can still
    // attach OnComplete.
    return VFXController::FadeBackgroundParticles(alpha, seconds);
}

}  // namespace

void BackgroundAnimationService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_backgroundAnimationConfig, false);
    in(_backgroundService, false);
    in(_arenaService, false);
    in(_fidelityService, false);
}

// The first layer is loaded before any event is followed, and since _isFallback starts as true it
// is the fallback one. Each event followed here has its counterpart in Dismiss; a new listener
// needs both lines.
void BackgroundAnimationService::Initialize() {
    LoadBackgroundAnimation();
    FollowEvent<FallbackStatusUpdatedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnFallbackStatusUpdated));
    FollowEvent<SetChangeCompletedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnSetChangeCompleted));
    FollowEvent<WheelRainHitPositionsEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnWheelRainHit));
    FollowEvent<HintRainHitPositionsEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnHintRainHit));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnCompleteLevel));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnNewGame));
    FollowEvent<ShowExploreScreenEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnShowExploreScreen));
    FollowEvent<HintTutorialAnimStartedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnHintTutorialStarted));
    FollowEvent<HintTutorialAnimEndedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnHintTutorialEnded));
}

void BackgroundAnimationService::Dismiss() {
    UnfollowEvent<FallbackStatusUpdatedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnFallbackStatusUpdated));
    UnfollowEvent<SetChangeCompletedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnSetChangeCompleted));
    UnfollowEvent<WheelRainHitPositionsEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnWheelRainHit));
    UnfollowEvent<HintRainHitPositionsEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnHintRainHit));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnCompleteLevel));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnNewGame));
    UnfollowEvent<ShowExploreScreenEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnShowExploreScreen));
    UnfollowEvent<HintTutorialAnimStartedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnHintTutorialStarted));
    UnfollowEvent<HintTutorialAnimEndedEvent>(this, TANDREL_LISTENER(this, &BackgroundAnimationService::OnHintTutorialEnded));
    _speedManipulationSequence.Kill();
}

// Also true when the fidelity service or the config is missing. Code that has seen false here can
// therefore use both pointers without a check of its own, as PrepareLayer and
// DecideCurrentBackgroundAnimation do.
bool BackgroundAnimationService::IdleClosed() const {
    return _fidelityService == nullptr || _fidelityService->IsIdleAnimClosed() || _backgroundAnimationConfig == nullptr;
}

// Every successful call makes a new layer object, so the caller has to keep or destroy the result.
// The config must not be null; LoadBackgroundAnimation makes sure of that through IdleClosed. The
// layer becomes a sibling of the background picture, or gets a null parent when there is no
// background service.
VFXController* BackgroundAnimationService::DecideCurrentBackgroundAnimation(std::int32_t index) {
    Platform::Engine::GameObject* holder =
        _backgroundService != nullptr ? _backgroundService->BackgroundTransform() : nullptr;
    Platform::Engine::GameObject* parent = holder != nullptr ? holder->Parent() : nullptr;
    auto& config = *_backgroundAnimationConfig;
    // The order of the checks is the priority. In the daily mode with timed-arena access, for
    // instance, the daily layer wins, and while _isFallback is set neither of them is considered.
    if (_isFallback) return config.GetFallbackBackgroundAnimation(parent);
    if (LevelInfo::GetGameMode() == GameMode::DailyMeta) return config.GetDailyBackgroundAnimation(parent);
    if (_arenaService != nullptr && (_arenaService->HasAccessTimedArena() || _arenaService->IsLastLevelArena())) {
        return config.GetArenaBackgroundAnimation(parent);
    }
    return config.GetBackgroundAnimation(index, parent);
}

// Both callers run this before fading, so the water quality is already set when FadeSurfaces asks
// the layer for its materials.
void BackgroundAnimationService::PrepareLayer(VFXController& layer) {
    layer.SetWaterMaterialQuality(_fidelityService->IsWaterHighQuality());
    layer.CloseTierDependentParticles(_fidelityService->IsFogOpen());
}

void BackgroundAnimationService::LoadBackgroundAnimation() {
    if (IdleClosed()) return;
    std::int32_t index = _playerInventory != nullptr ? _playerInventory->Get<SetNumberItem>() : 0;
    // Every negative set number becomes -1, which the config maps to its first name; without an
    // inventory the index is 0.
    if (index < 0) index = -1;
    VFXController* layer = DecideCurrentBackgroundAnimation(index);
    // The new layer is made before the old one is destroyed, so a name without a template leaves
    // the present layer on screen.
    if (layer == nullptr) return;
    // A layer still here would stay behind the new one for good: it goes now.
    DestroyCurrent();
    _currentAnimationInstance = layer;
    PrepareLayer(*layer);
    VFXController::FadeBackgroundParticles(1.0f, FADE_IN_PARTICLES);
    FadeSurfaces(*layer, 0.0f, 1.0f, FADE_IN_SURFACES);
}

void BackgroundAnimationService::DestroyCurrent() {
    if (VFXController* layer = _currentAnimationInstance.Get()) Platform::Engine::GameObject::Destroy(layer->GetGameObject());
    _currentAnimationInstance.Reset();
    // The saved speeds are keyed by raw pointers into the layer just destroyed. Entries left here
    // would also make the next slow-down take the new layer for one already slowed, and its speeds
    // would not be saved.
    simulationSpeeds.clear();
}

void BackgroundAnimationService::UnloadOldBackgroundAnimation() {
    if (IdleClosed() || !_currentAnimationInstance) return;
    FadeSurfaces(*_currentAnimationInstance, 1.0f, 0.0f, FADE_OUT);
    // The callback runs after FADE_OUT, when another layer may have become the current one. It
    // therefore remembers the layer being faded and destroys just that one; DestroyCurrent, which
    // also clears the saved speeds, is used only if that layer is still current.
    const Platform::Engine::ObjectRef<VFXController> layer = _currentAnimationInstance;
    VFXController::FadeBackgroundParticles(0.0f, FADE_OUT).OnComplete([this, layer] {
        if (_backgroundAnimationConfig != nullptr) _backgroundAnimationConfig->UnloadAsset();
        if (VFXController* old = layer.Get()) {
            if (_currentAnimationInstance.Get() == old) DestroyCurrent();
            else Platform::Engine::GameObject::Destroy(old->GetGameObject());
        }
    });
}

// The callback also runs when there is nothing to fade, and then at once, before this method
// returns. Unlike the overload without a callback, this one does not call UnloadAsset.
void BackgroundAnimationService::UnloadOldBackgroundAnimation(std::function<void()> onCompleted) {
    if (IdleClosed() || !_currentAnimationInstance) {
        if (onCompleted) onCompleted();
        return;
    }
    FadeSurfaces(*_currentAnimationInstance, 1.0f, 0.0f, FADE_OUT);
    const Platform::Engine::ObjectRef<VFXController> layer = _currentAnimationInstance;
    VFXController::FadeBackgroundParticles(0.0f, FADE_OUT).OnComplete([this, layer, onCompleted = std::move(onCompleted)] {
        if (VFXController* old = layer.Get()) {
            if (_currentAnimationInstance.Get() == old) DestroyCurrent();
            else Platform::Engine::GameObject::Destroy(old->GetGameObject());
        }
        // Called last, so that a callback that loads a layer starts after the old one has been
        // dealt with.
        if (onCompleted) onCompleted();
    });
}

// Only a change from fallback to normal during a level swaps the layer right away. Otherwise just
// the flag is stored, and it takes effect at the next load: an event with IsFallback true in a
// level with a normal picture changes nothing on screen yet.
void BackgroundAnimationService::OnFallbackStatusUpdated(const FallbackStatusUpdatedEvent& event) {
    if (_isLevelOngoing && _isFallback) {
        if (event.IsFallback) return;
        // Cleared before loading, because DecideCurrentBackgroundAnimation reads it and would pick
        // the fallback layer again.
        _isFallback = false;
        // Also taken when there is no layer at all; a layer marked as fallback is faded out first,
        // and the new one loads when that fade ends.
        if (!IsFallbackAnimation()) {
            LoadBackgroundAnimation();
        } else {
            UnloadOldBackgroundAnimation([this] { LoadBackgroundAnimation(); });
        }
        return;
    }
    _isFallback = event.IsFallback;
}

void BackgroundAnimationService::OnSetChangeCompleted(const SetChangeCompletedEvent& /*event*/) { LoadBackgroundAnimation(); }

// With isNirvana the arena layer is shown and setIndex is ignored.
void BackgroundAnimationService::LoadFacadeBackgroundAnimation(std::int32_t setIndex, bool isNirvana) {
    if (IdleClosed()) return;
    if (_currentAnimationInstance) _currentAnimationInstance->SetMaskRendererStatus(false);
    Platform::Engine::GameObject* holder =
        _backgroundService != nullptr ? _backgroundService->BackgroundTransform() : nullptr;
    Platform::Engine::GameObject* parent = holder != nullptr ? holder->Parent() : nullptr;
    VFXController* layer = isNirvana ? _backgroundAnimationConfig->GetArenaBackgroundAnimation(parent)
                                     : _backgroundAnimationConfig->GetBackgroundAnimation(setIndex, parent);
    if (layer == nullptr) return;
    if (VFXController* old = _facadeBackgroundAnimationInstance.Get()) Platform::Engine::GameObject::Destroy(old->GetGameObject());
    _facadeBackgroundAnimationInstance = layer;
    PrepareLayer(*layer);
    // The facade starts invisible; a later FadeBackgroundAnimation with isFacade and alpha 1
    // brings it in. Because the particle alpha is global, the own layer's particles vanish here as
    // well.
    FadeBackgroundAnimation(0.0f, 0.0f, true);
}

void BackgroundAnimationService::DisposeFacadeBackgroundAnimation() {
    if (IdleClosed() || !_facadeBackgroundAnimationInstance) return;
    // The member is reset below, before the callback needs the layer, so the callback holds its
    // own reference.
    const Platform::Engine::ObjectRef<VFXController> layer = _facadeBackgroundAnimationInstance;
    FadeLayerParticles(0.0f, 0.0f).OnComplete([layer] {
        if (VFXController* old = layer.Get()) Platform::Engine::GameObject::Destroy(old->GetGameObject());
    });
    // Has to come before the Reset, since it still reads the layer through the member.
    FadeSurfaces(*_facadeBackgroundAnimationInstance, 1.0f, 0.0f, 0.0f);
    _facadeBackgroundAnimationInstance.Reset();
    if (_currentAnimationInstance) _currentAnimationInstance->SetMaskRendererStatus(true);
}

// Meant for an alpha of 0 or 1: the surfaces start from 1 - alpha whatever their present value, so
// 1 runs from 0 to 1, while 0.25 would jump to 0.75 first. Duration comes before alpha, and as
// both are floats a swapped call still compiles.
void BackgroundAnimationService::FadeBackgroundAnimation(float duration, float alpha, bool isFacade) {
    if (IdleClosed() || !_currentAnimationInstance) {
        // The facade may be faded before any layer of the player's own exists.
        if (!(isFacade && _facadeBackgroundAnimationInstance) || IdleClosed()) return;
    }
    VFXController* target = isFacade ? _facadeBackgroundAnimationInstance.Get() : _currentAnimationInstance.Get();
    if (target == nullptr) return;
    if (isFacade && alpha > 0.0f) target->GetGameObject().SetActive(true);
    FadeLayerParticles(alpha, duration);
    FadeSurfaces(*target, 1.0f - alpha, alpha, duration);
}

void BackgroundAnimationService::SlowDownBackgroundParticles() {
    if (IdleClosed()) return;
    // Finishes a running speed-up first. That speed-up has already cleared simulationSpeeds, so a
    // system on its way back to 1 and now at 0.5 would otherwise have 0.5 saved as its own speed.
    _speedManipulationSequence.Complete();
    _speedManipulationSequence = Platform::Tween::NewSequence();
    VFXController* layer = _currentAnimationInstance.Get();
    if (layer == nullptr) return;
    const bool alreadySlowed = !simulationSpeeds.empty();
    for (Platform::Engine::ParticleSystem* system : layer->ParticleSystems()) {
        // Systems on unscaled time keep their speed and are not saved, so the speed-up leaves them
        // alone too.
        if (system == nullptr || system->main.useUnscaledTime) continue;
        // On a second slow-down the systems already run at SLOW_SPEED; saving again would replace
        // their own speeds with 0.04.
        if (!alreadySlowed) simulationSpeeds.emplace_back(system, system->main.simulationSpeed);
        Lanmere::Corvane::Core::Log::Info(LOG_TAG, system->GetGameObject().Name());
        // The layer can be destroyed while the tween runs; the getter then gives 0 and the setter
        // does nothing.
        const Platform::Engine::ObjectRef<Platform::Engine::ParticleSystem> alive(system);
        _speedManipulationSequence.Join(
            Platform::Tween::To<float>([alive] { return alive ? alive->main.simulationSpeed : 0.0f; },
                                       [alive](const float& speed) {
                                           if (alive) alive->main.simulationSpeed = speed;
                                       },
                                       SLOW_SPEED, SPEED_DURATION)
                .SetEase(Platform::Tween::Ease::InOutSine));
    }
}

void BackgroundAnimationService::SpeedUpBackgroundParticles() {
    if (IdleClosed()) return;
    _speedManipulationSequence.Complete();
    _speedManipulationSequence = Platform::Tween::NewSequence();
    for (const auto& [system, speed] : simulationSpeeds) {
        const Platform::Engine::ObjectRef<Platform::Engine::ParticleSystem> alive(system);
        if (!alive) continue;
        // Gives each system the same starting point, so the tween always climbs from 0.04 to the
        // saved speed.
        system->main.simulationSpeed = SLOW_SPEED;
        _speedManipulationSequence.Join(
            Platform::Tween::To<float>([alive] { return alive ? alive->main.simulationSpeed : 0.0f; },
                                       [alive](const float& value) {
                                           if (alive) alive->main.simulationSpeed = value;
                                       },
                                       speed, SPEED_DURATION)
                .SetEase(Platform::Tween::Ease::InSine));
    }
    // The empty list marks the layer as not slowed, so the next slow-down saves the speeds afresh.
    simulationSpeeds.clear();
}

void BackgroundAnimationService::PauseCurrentAnimation() {
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->PauseAnimation();
}

void BackgroundAnimationService::ResumeCurrentAnimation() {
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->ResumeAnimation();
}

// Hiding and showing do not ask IdleClosed, unlike pausing and resuming, so a layer that exists
// can be hidden whatever the tier says.
void BackgroundAnimationService::HideCurrentAnimation() {
    if (_currentAnimationInstance) _currentAnimationInstance->GetGameObject().SetActive(false);
}

void BackgroundAnimationService::ShowCurrentAnimation() {
    if (_currentAnimationInstance) _currentAnimationInstance->GetGameObject().SetActive(true);
}

// False when there is no layer. This is the mark on the layer shown, not _isFallback, and the two
// can differ until the next load.
bool BackgroundAnimationService::IsFallbackAnimation() const {
    return _currentAnimationInstance && _currentAnimationInstance->isFallback;
}

void BackgroundAnimationService::OnWheelRainHit(const WheelRainHitPositionsEvent& event) {
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->OnHitPointsRegistered(event);
}

void BackgroundAnimationService::OnHintRainHit(const HintRainHitPositionsEvent& event) {
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->OnHitPointsRegistered(event);
}

void BackgroundAnimationService::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    // Set ahead of the tier check, so the level state stays right even where idle animations are
    // off; OnFallbackStatusUpdated depends on it.
    _isLevelOngoing = false;
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->OnLevelCompleted();
}

void BackgroundAnimationService::OnNewGame(const NewGameEvent& /*event*/) { _isLevelOngoing = true; }

void BackgroundAnimationService::OnShowExploreScreen(const ShowExploreScreenEvent& event) {
    // Opening the explore screen turns the layer's mask renderers off and closing it turns them on
    // again, the same switch the facade uses.
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->SetMaskRendererStatus(!event.isOpening);
}

void BackgroundAnimationService::OnHintTutorialStarted(const HintTutorialAnimStartedEvent& /*event*/) {
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->BringFrontHintTutorialRainParticles();
}

void BackgroundAnimationService::OnHintTutorialEnded(const HintTutorialAnimEndedEvent& /*event*/) {
    if (!IdleClosed() && _currentAnimationInstance) _currentAnimationInstance->PushBackHintTutorialRainParticles();
}

}  // namespace Game
