#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "platform/tween/Sequence.h"

namespace Game {

class BackgroundService;
class EndGameViewController;
class SoundManager;
struct CompleteLevelEvent;
struct EndgameOrbAnimationEvent;
struct EndgamePlayButtonPressedEvent;
struct EndgameProgressAnimationEndEvent;
struct PortalCompletedAnimationSkippedEvent;
struct VFXConfig;

// Stand-in of the end-of-level effects of the normal mode, as far as the score orbs and the way on
// from the end-of-level screen go; the portal's effects are the background service's stand-ins.
// What it does, on the game scene's bus:
// - EndgameOrbAnimationEvent: one score orb per board word under the screen's orb end point, made
//   invisible, over the board (the two-word yin-yang after 1 s below three words, else after 0.8 s),
//   then flown into the portal when that sequence completes;
// - CompleteLevelEvent: the screen (opened by its own handler, which runs first) hands the portal's
//   idle reference to the background service, which fades the idle effect in;
// - the first of EndgameProgressAnimationEndEvent and PortalCompletedAnimationSkippedEvent (once per
//   scene): the screen hands the portal's mask over, plays the portal's completion (after the
//   progress only, not after a skip), after which its buttons take touches, and the background
//   service prepares the change of background;
// - EndgamePlayButtonPressedEvent: the background changes through the portal (at 60 % of it the
//   "Game" scene loads and the screen closes), the screen plays the portal's disappearance and the
//   idle effect fades to 0.
// Nothing started here outlives the scene: a background change under way ends with this service.
// Game scene (normal mode) and tutorial-level scene, eager; main thread only.
class EndgameVFXService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Fades the portal's idle effect to `alpha` (not at once, not as the last level).
    void FadePortalIdleVFX(float alpha);

    bool PortalCompletionHandled() const { return _portalCompletionHandled; }

private:
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnEndgameOrbAnimation(const EndgameOrbAnimationEvent& event);
    void OnPlayButtonPressed(const EndgamePlayButtonPressedEvent& event);
    void OnProgressAnimationEnd(const EndgameProgressAnimationEndEvent& event);
    void OnPortalCompletedAnimationSkipped(const PortalCompletedAnimationSkippedEvent& event);
    void CompletePortal(bool playCompletion);

    EndGameViewController* _endGameViewController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    BackgroundService* _backgroundService = nullptr;
    SoundManager* _soundManager = nullptr;
    bool _portalCompletionHandled = false;
    Platform::Tween::Sequence backgroundChange_;
};

}  // namespace Game
