#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class ParticleSystem;
}  // namespace Platform::Engine

namespace Game {

class ArenaService;
class BackgroundService;
class FidelityService;
class PlayerInventory;
struct BackgroundAnimationConfig;
struct CompleteLevelEvent;
struct FallbackStatusUpdatedEvent;
struct HintRainHitPositionsEvent;
struct HintTutorialAnimEndedEvent;
struct HintTutorialAnimStartedEvent;
struct NewGameEvent;
struct SetChangeCompletedEvent;
struct ShowExploreScreenEvent;
struct WheelRainHitPositionsEvent;

// The animated layer over the background picture (app-wide, eager): it picks the layer for the
// current set and mode (the fallback layer while the fallback picture shows, the daily layer in the
// daily mode, the arena layer after the last set or with timed-arena access, else the set's), makes
// it beside the background's view handler, fades it in and out, hands it the play events it answers,
// pauses it and slows its particles to 0.04 of their speed under popups, and shows a second layer for
// the set previewed in the menu (the facade). Nothing at all happens on a device tier whose idle
// animations are off. A second slow-down before the speed-up keeps the speeds saved by the first, so
// the speed-up always gives the particles their own speeds back. The layers are objects under the
// persistent background object; the service destroys them. Main thread.
class BackgroundAnimationService : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float SLOW_SPEED = 0.04f;
    static constexpr float SPEED_DURATION = 0.65f;
    static constexpr float FADE_IN_PARTICLES = 1.0f;
    static constexpr float FADE_IN_SURFACES = 2.0f;
    static constexpr float FADE_OUT = 0.25f;
    static constexpr const char* LOG_TAG = "BACKGROUND";

    virtual ~BackgroundAnimationService() = default;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void LoadBackgroundAnimation();
    virtual void UnloadOldBackgroundAnimation();
    void UnloadOldBackgroundAnimation(std::function<void()> onCompleted);
    virtual void LoadFacadeBackgroundAnimation(std::int32_t setIndex, bool isNirvana);
    virtual void DisposeFacadeBackgroundAnimation();
    void FadeBackgroundAnimation(float duration, float alpha, bool isFacade);
    virtual void PauseCurrentAnimation();
    virtual void ResumeCurrentAnimation();
    virtual void SlowDownBackgroundParticles();
    virtual void SpeedUpBackgroundParticles();
    void HideCurrentAnimation();
    void ShowCurrentAnimation();
    bool IsFallbackAnimation() const;
    void SetLevelOngoing(bool status) { _isLevelOngoing = status; }
    VFXController* DecideCurrentBackgroundAnimation(std::int32_t index);

    VFXController* CurrentAnimation() const { return _currentAnimationInstance.Get(); }
    VFXController* FacadeAnimation() const { return _facadeBackgroundAnimationInstance.Get(); }
    bool IsFallback() const { return _isFallback; }
    bool IsLevelOngoing() const { return _isLevelOngoing; }

private:
    bool IdleClosed() const;
    void PrepareLayer(VFXController& layer);
    void DestroyCurrent();

    void OnFallbackStatusUpdated(const FallbackStatusUpdatedEvent& event);
    void OnSetChangeCompleted(const SetChangeCompletedEvent& event);
    void OnWheelRainHit(const WheelRainHitPositionsEvent& event);
    void OnHintRainHit(const HintRainHitPositionsEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnNewGame(const NewGameEvent& event);
    void OnShowExploreScreen(const ShowExploreScreenEvent& event);
    void OnHintTutorialStarted(const HintTutorialAnimStartedEvent& event);
    void OnHintTutorialEnded(const HintTutorialAnimEndedEvent& event);

    PlayerInventory* _playerInventory = nullptr;
    BackgroundAnimationConfig* _backgroundAnimationConfig = nullptr;
    BackgroundService* _backgroundService = nullptr;
    ArenaService* _arenaService = nullptr;
    FidelityService* _fidelityService = nullptr;

    Platform::Engine::ObjectRef<VFXController> _currentAnimationInstance;
    Platform::Engine::ObjectRef<VFXController> _facadeBackgroundAnimationInstance;
    bool _isFallback = true;
    bool _isLevelOngoing = true;
    Platform::Tween::Sequence _speedManipulationSequence;
    // The speeds saved by the slow-down, system by system (empty: not slowed).
    std::vector<std::pair<Platform::Engine::ParticleSystem*, float>> simulationSpeeds;
};

}  // namespace Game
