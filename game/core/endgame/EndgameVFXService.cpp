#include "game/core/endgame/EndgameVFXService.h"

#include "framework/context/ContextExtensions.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EndgamePlayButtonPressedEvent.h"
#include "game/shell/events/EndgameProgressAnimationEndEvent.h"
#include "game/shell/events/PortalCompletedAnimationSkippedEvent.h"

namespace Game {

void EndgameVFXService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_endGameViewController);
    in(_vfxConfig);
    in(_backgroundService);
    in(_soundManager);
}

void EndgameVFXService::Initialize() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnCompleteLevel));
    FollowEvent<EndgamePlayButtonPressedEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnPlayButtonPressed));
    FollowEvent<EndgameProgressAnimationEndEvent>(this,
                                                  TANDREL_LISTENER(this, &EndgameVFXService::OnProgressAnimationEnd));
    FollowEvent<PortalCompletedAnimationSkippedEvent>(
        this, TANDREL_LISTENER(this, &EndgameVFXService::OnPortalCompletedAnimationSkipped));
}

void EndgameVFXService::Dismiss() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnCompleteLevel));
    UnfollowEvent<EndgamePlayButtonPressedEvent>(this, TANDREL_LISTENER(this, &EndgameVFXService::OnPlayButtonPressed));
    UnfollowEvent<EndgameProgressAnimationEndEvent>(this,
                                                    TANDREL_LISTENER(this, &EndgameVFXService::OnProgressAnimationEnd));
    UnfollowEvent<PortalCompletedAnimationSkippedEvent>(
        this, TANDREL_LISTENER(this, &EndgameVFXService::OnPortalCompletedAnimationSkipped));
    backgroundChange_.Kill();
}

void EndgameVFXService::FadePortalIdleVFX(float alpha) { _backgroundService->PortalIdleFadeAnimation(alpha, false, false); }

void EndgameVFXService::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    _endGameViewController->SetSpriteReferenceforPortalIdleVFX();
    _backgroundService->PortalIdleEndgameAppearAnimation();
}

void EndgameVFXService::OnPlayButtonPressed(const EndgamePlayButtonPressedEvent& /*event*/) {
    EndGameViewController* screen = _endGameViewController;
    backgroundChange_.Kill();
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
    _portalCompletionHandled = true;
    _endGameViewController->SetSpriteMaskforPortal();
    if (playCompletion) _endGameViewController->OpenPortalProgressCompletedAnimation();
    _backgroundService->InitializeBackgroundChange();
}

}  // namespace Game
