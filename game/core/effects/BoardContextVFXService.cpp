/*
 * Turns the two hint events of the board into animations. Each handler gathers effects and target
 * transforms into a shared model, joins the event's completion to it and hands it to a temporary
 * animation object; a tutorial's multiple hint leaves early and builds no model. Injection has to
 * come before the events are followed, since the handlers read the injected pointers.
 */
#include "game/core/effects/BoardContextVFXService.h"

#include <memory>

#include "framework/context/ContextExtensions.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/HintAnimationModel.h"
#include "game/presentation/MultipleHintAnimation.h"
#include "game/presentation/MultipleHintAnimationModel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/tutorial/MultipleHintTutorialAnimation.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void BoardContextVFXService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_boardView);
    in(_vfxConfig);
    in(_animationConfig);
    in(_soundManager);
    in(_hapticProvider);
    // Injected as a Lazy and not as a plain pointer; the tutorial branch of OnMultipleHintUsed is
    // its one user here.
    in.Lazy(_multipleHintTutorialAnimation);
}

void BoardContextVFXService::FollowEvents() {
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnHintUsed));
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnMultipleHintUsed));
}

// Mirrors FollowEvents pair by pair: an event added there needs its line here with the same
// method, or its listener stays registered.
void BoardContextVFXService::UnfollowEvents() {
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnHintUsed));
    UnfollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &BoardContextVFXService::OnMultipleHintUsed));
}

void BoardContextVFXService::OnHintUsed(const HintUsedEvent& event) {
    auto model = std::make_shared<HintAnimationModel>();
    model->hintCell = event.hintCell;
    model->hintOrb = _vfxConfig->GameplayHintOrbVFXController();
    model->hintCellParticle = _vfxConfig->CellHintVFX();
    // An event without a cell gives a null rect here; hintCell itself is passed on as it came.
    model->cellRt = event.hintCell != nullptr ? &event.hintCell->rect() : nullptr;
    model->hintOrbParent = event.hintButtonRectTransform;
    model->hintOrbAppearAnimationPreset = _animationConfig->hintAnimationOrbAppearPreset;
    model->hintOrbAnimationMovementPreset = _animationConfig->hintAnimationOrbMovementPreset;
    // The reveal callback runs later, from the animation, so it captures these two pointers by
    // value and not the service, which they outlive.
    SoundManager* sound = _soundManager;
    BasePlatformHapticProvider* haptics = _hapticProvider;
    model->letterRevealSound = Action::Entry::FromCallable(
        [sound, haptics] {
            sound->PlayHintLetterOpening();
            haptics->PlayHaptic(VibrationType::Selection);
        },
        "PlayHintLetterOpening");
    ApplyOrbConstants(*model, _hintOrbConstants, event.source);
    model->onCompleteCallback = PlusEventCompletion(model->onCompleteCallback, event.OnComplete);
    HintAnimation().AnimateHintAnimation(model);
}

void BoardContextVFXService::OnMultipleHintUsed(const MultipleHintUsedEvent& event) {
    // Returns before the moon's model is built, so the tutorial's animation alone receives the
    // cells and the completion.
    if (event.IsTutorial) {
        _multipleHintTutorialAnimation->AnimateButtonClickedOnTutorial(event.hintCells,
                                                                       WhileFollowing(event.OnComplete));
        return;
    }
    auto model = std::make_shared<MultipleHintAnimationModel>();
    model->moonVFX = _vfxConfig->MoonVFXController();
    model->hintCellVFX = _vfxConfig->CellHintVFX();
    model->cellsToHint = event.hintCells;
    model->moonTrailVFX = _vfxConfig->MoonTrailOrbVFXController();
    Platform::Engine::RectTransform* board = _boardView->BoardRT();
    // The effects get the board's parent as their own parent, not the board; with no board
    // transform it stays null.
    model->hintAnimationParent = board != nullptr ? board->ParentRect() : nullptr;
    model->moonFadeColor = _boardView->GetMoonFadeColor();
    model->moonTrailParticleVFX = _vfxConfig->MoonTrailVFXController();
    model->onCompleteCallback = PlusEventCompletion(model->onCompleteCallback, event.OnComplete);
    MultipleHintAnimation().AnimateMultipleHint(model);
}

}  // namespace Game
