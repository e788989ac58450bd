/*
 * Answers five events of the end-of-level screen by driving EndGameViewController and
 * BackgroundService. The orbs run as a chain: OnEndgameOrbAnimation creates them and plays them
 * over the board, and only the completion of that board sequence starts their flight into the
 * portal. The portal has its own path: CompletePortal prepares the change of background, while
 * OnPlayButtonPressed starts it and keeps the running sequence in backgroundChange_. That handle
 * and the _portalCompletionHandled flag are the only state carried from one event to the next,
 * beside the injected pointers.
 */
#include "game/core/endgame/EndgameVFXService.h"

#include <memory>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/ScoreOrbsAnimationModels.h"
#include "game/presentation/ScoreOrbsBoardAnimation.h"
#include "game/presentation/ScoreOrbsEndgameAnimation.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
#include "game/shell/events/EndgamePlayButtonPressedEvent.h"
#include "game/shell/events/EndgameProgressAnimationEndEvent.h"
#include "game/shell/events/PortalCompletedAnimationSkippedEvent.h"
#include "game/ui/layout/StandardNarrowScreenScript.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// The handlers use the screen, config and background pointers without a null check, so injection
// has to come before the first event; _soundManager alone is tested before use.
void EndgameVFXService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_endGameViewController);
    in(_vfxConfig);
    in(_backgroundService);
    in(_soundManager);
}

// Each subscription has its twin, with the same event type and method, in UnfollowEvents; a
// handler added here has to be added there too.
void EndgameVFXService::FollowEvents() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnCompleteLevel));
    FollowEvent<EndgamePlayButtonPressedEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnPlayButtonPressed));
    FollowEvent<EndgameOrbAnimationEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnEndgameOrbAnimation));
    FollowEvent<EndgameProgressAnimationEndEvent>(this,
                                                  TANDREL_LISTENER(this, &EndgameVFXService::OnProgressAnimationEnd));
    FollowEvent<PortalCompletedAnimationSkippedEvent>(
        this, TANDREL_LISTENER(this, &EndgameVFXService::OnPortalCompletedAnimationSkipped));
}

void EndgameVFXService::UnfollowEvents() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnCompleteLevel));
    UnfollowEvent<EndgamePlayButtonPressedEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnPlayButtonPressed));
    UnfollowEvent<EndgameOrbAnimationEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnEndgameOrbAnimation));
    UnfollowEvent<EndgameProgressAnimationEndEvent>(this,
                                                    TANDREL_LISTENER(this, &EndgameVFXService::OnProgressAnimationEnd));
    UnfollowEvent<PortalCompletedAnimationSkippedEvent>(
        this, TANDREL_LISTENER(this, &EndgameVFXService::OnPortalCompletedAnimationSkipped));
}

void EndgameVFXService::Dismiss() {
    BaseContextVFXService::Dismiss();
    // The sequence carries a callback that calls Close on a raw screen pointer, so it is killed
    // here rather than left to run on.
    backgroundChange_.Kill();
}

void EndgameVFXService::FadePortalIdleVFX(float alpha) { _backgroundService->PortalIdleFadeAnimation(alpha, false, false); }

void EndgameVFXService::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    // The idle reference goes over first because the fade-in on the next line works on it.
    _endGameViewController->SetSpriteReferenceforPortalIdleVFX();
    _backgroundService->PortalIdleEndgameAppearAnimation();
}

// Two words give the yin-yang with 1.0 and 1.21 s, three words the spread with 0.8 and 0.95 s; a
// count of zero also takes the first branch.
EndgameVFXService::ScoreOrbTiming EndgameVFXService::ScoreOrbTimingFor(std::int32_t wordCount) {
    if (wordCount < 3) return {true, 1.0f, 1.21f};
    return {false, 0.8f, 0.95f};
}

// Eight words give false on a narrow screen and true on a wide one; with nine the screen no longer
// matters.
bool EndgameVFXService::IsUncrossedDivided(std::int32_t wordCount, bool wideScreen) {
    return wordCount >= 9 || (wordCount == 8 && wideScreen);
}

void EndgameVFXService::OnEndgameOrbAnimation(const EndgameOrbAnimationEvent& event) {
    auto orbsModel = std::make_shared<ScoreOrbsAnimationModel>();
    orbsModel->scoreOrb = _vfxConfig->ScoreOrb();
    orbsModel->orbSpawnRt = _endGameViewController->OrbAnimationEndPoint();
    orbsModel->endgameOrbPos = event.orbList;
    orbsModel->orbReferenceRt = event.orbSpawnRt;
    orbsModel->orbReferenceRt2 = event.boardRt;
    const std::vector<OrbVFXController*> orbs = ScoreOrbsAnimation().InstantiateScoreOrbs(orbsModel);
    // The orbs exist from here on, but the board sequence first waits out its delay, so they are
    // hidden to keep them from showing during that wait.
    for (OrbVFXController* orb : orbs) orb->SetOrbtoInvisible();

    auto boardModel = std::make_shared<ScoreOrbsBoardAnimationModel>();
    boardModel->orbs = orbs;
    // The lambda holds the sound manager itself, not this service; without a sound manager the
    // model's callback is left as it was made.
    if (SoundManager* sound = _soundManager) boardModel->orbAppearSound = [sound] { sound->PlayEndGameWinOrbsAppear(); };
    boardModel->endgameOrbPos = event.orbList;
    boardModel->cellSize = event.cellSize;
    boardModel->isUncrossedDivided = IsUncrossedDivided(event.wordCount, StandardNarrowScreenScript::IsWideScreen());
    const ScoreOrbTiming timing = ScoreOrbTimingFor(event.wordCount);
    ScoreOrbsBoardAnimation board;
    Platform::Tween::Sequence boardSequence = timing.yinYang ? board.AnimateScoreOrbsBoardYingYangAnimation(boardModel)
                                                             : board.AnimateScoreOrbsBoardAnimation(boardModel);

    auto flightModel = std::make_shared<ScoreOrbsEndgameAnimationModel>();
    flightModel->orbs = orbs;
    flightModel->orbPortalTarget = orbsModel->orbSpawnRt;
    flightModel->rotateParent = event.orbSpawnRt;
    flightModel->orbPortalHitVFX = _vfxConfig->OrbPortalHitVFX();
    if (SoundManager* sound = _soundManager) flightModel->orbMoveAndHitSound = [sound] { sound->PlayEndGameWinOrbsMoveHit(); };
    flightModel->hitVFXDelay = timing.hitVFXDelay;
    // The wait is put in front of the finished sequence, so it delays the board's part as a whole
    // and, through OnComplete, the flight as well.
    boardSequence.PrependInterval(timing.boardDelay);
    // The orbs and the portal go with the end screen, which the player may leave before the board's
    // part ends (its own waits run on the real clock): a gone orb flies no more, and without the
    // portal nothing flies.
    std::vector<Platform::Engine::ObjectRef<OrbVFXController>> orbRefs(orbs.begin(), orbs.end());
    const Platform::Engine::ObjectRef<Platform::Engine::RectTransform> portal(flightModel->orbPortalTarget);
    // The captured shared pointer keeps the flight model alive until the board's part completes,
    // long after this handler has returned.
    boardSequence.OnComplete([flightModel, orbRefs, portal] {
        // IsAssigned together with a null comparison picks out a portal that was set and has since
        // been destroyed; one that was never set does not stop the flight here.
        if (portal.IsAssigned() && portal == nullptr) return;
        // orbRefs and the model's orbs come from the same list, so index i means the same orb in
        // both and the write stays in range.
        for (std::size_t i = 0; i < orbRefs.size(); ++i) flightModel->orbs[i] = orbRefs[i].Get();
        ScoreOrbsEndgameAnimation().AnimateScoreOrbsEndgameAnimation(flightModel);
    });
}

void EndgameVFXService::OnPlayButtonPressed(const EndgamePlayButtonPressedEvent& /*event*/) {
    EndGameViewController* screen = _endGameViewController;
    backgroundChange_.Kill();
    // Close waits in the callback, so the screen is still open for the disappearance animation
    // started on the next line. The earlier handle is killed first, so a second press replaces the
    // running change instead of adding another.
    backgroundChange_ = _backgroundService->ChangeBackground([screen] { screen->Close(); });
    _endGameViewController->OpenEndgameDisappearAnimation();
    _backgroundService->PortalIdleFadeAnimation(0.0f, false, false);
}

void EndgameVFXService::OnProgressAnimationEnd(const EndgameProgressAnimationEndEvent& /*event*/) { CompletePortal(true); }

void EndgameVFXService::OnPortalCompletedAnimationSkipped(const PortalCompletedAnimationSkippedEvent& /*event*/) {
    CompletePortal(false);
}

void EndgameVFXService::CompletePortal(bool playCompletion) {
    if (_portalCompletionHandled) return;
    // Set before the calls below, so an event raised from inside them finds the portal already
    // handled. Nothing in this class resets it: if the skip comes first, a later progress end
    // returns early and the completion animation is not played.
    _portalCompletionHandled = true;
    _endGameViewController->SetSpriteMaskforPortal();
    if (playCompletion) _endGameViewController->OpenPortalProgressCompletedAnimation();
    _backgroundService->InitializeBackgroundChange();
}

}  // namespace Game
