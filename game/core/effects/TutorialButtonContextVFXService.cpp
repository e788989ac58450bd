/*
 * Plays the extra-words effects of the tutorial level: a found word starts the shared orb flight
 * with a sound for its hit, and a word found again shakes the button. The handlers store nothing
 * between events, so each flight is set up afresh.
 */
#include "game/core/effects/TutorialButtonContextVFXService.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/effects/ExtraWordOrbFlight.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"

namespace Game {

// All four have to be set before the events are followed, since the handlers dereference them.
void TutorialButtonContextVFXService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_extraWordsButtonController);
    in(_vfxConfig);
    in(_animationConfig);
    in(_soundManager);
}

void TutorialButtonContextVFXService::FollowEvents() {
    FollowEvent<ExtraWordFoundAnimationEvent>(
        this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnExtraWordFoundAnimation));
    FollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnExtraWordFoundAgain));
}

// The pairs must match FollowEvents one for one; a listener missed here would remain registered.
void TutorialButtonContextVFXService::UnfollowEvents() {
    UnfollowEvent<ExtraWordFoundAnimationEvent>(
        this, TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnExtraWordFoundAnimation));
    UnfollowEvent<ExtraWordFoundAgainEvent>(this,
                                            TANDREL_LISTENER(this, &TutorialButtonContextVFXService::OnExtraWordFoundAgain));
}

void TutorialButtonContextVFXService::OnExtraWordFoundAnimation(const ExtraWordFoundAnimationEvent& event) {
    // A local copy lets the callback capture the sound manager alone, so it does not depend on
    // this service when the orb hits.
    SoundManager* sound = _soundManager;
    StartExtraWordOrbFlight(event, *_extraWordsButtonController, *_vfxConfig, *_animationConfig,
                            Action::Entry::FromCallable([sound] { sound->PlayExtraWordStones(); }, "PlayExtraWordStones"));
}

void TutorialButtonContextVFXService::OnExtraWordFoundAgain(const ExtraWordFoundAgainEvent& /*event*/) {
    _extraWordsButtonController->ExtraWordsButtonShakeAnimation();
}

}  // namespace Game
