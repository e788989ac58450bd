#pragma once

#include <cstdint>

#include "game/presentation/BaseContextVFXService.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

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

// The end-of-level effects of the normal mode, on the game scene's bus:
// - EndgameOrbAnimationEvent: one score orb per board word under the screen's orb end point, made
//   invisible, over the board (the two-word yin-yang after 1 s below three words, else after 0.8 s;
//   marked divided from nine words, or from eight on a wide screen), then flown into the portal
//   when that sequence completes (their hit effects 1.21 s or 0.95 s late);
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
class EndgameVFXService final : public BaseContextVFXService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Dismiss() override;

    // How the score orbs of a level of `wordCount` board words go: the two-word yin-yang or the
    // board's spread, the wait before it and the delay of the orbs' hit effects at the portal.
    struct ScoreOrbTiming {
        bool yinYang = false;
        float boardDelay = 0;
        float hitVFXDelay = 0;
    };
    static ScoreOrbTiming ScoreOrbTimingFor(std::int32_t wordCount);
    // Whether the orbs of that many words spread as a divided board: from nine words, or from eight
    // on a wide screen.
    static bool IsUncrossedDivided(std::int32_t wordCount, bool wideScreen);

    // Fades the portal's idle effect to `alpha` (not at once, not as the last level).
    void FadePortalIdleVFX(float alpha);

    bool PortalCompletionHandled() const { return _portalCompletionHandled; }

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;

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
