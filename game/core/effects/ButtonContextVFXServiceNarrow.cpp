/*
 * Answers three gameplay events with effects on the extra-words button and the coin holder. The
 * found-word and coin handlers start orb flights, the first through the helper shared with the
 * tutorial level, the second through a reward model; a repeated word just shakes the button. The
 * sounds differ in time: the coin's plays as its handler starts, the extra word's waits for the
 * orb to arrive.
 */
#include "game/core/effects/ButtonContextVFXServiceNarrow.h"

#include <memory>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/effects/ExtraWordOrbFlight.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/HintAnimationModel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"

namespace Game {

void ButtonContextVFXServiceNarrow::Inject(Lanmere::Tandrel::Injector& in) {
    in(_coinHolderController);
    in(_extraWordsButtonController);
    in(_vfxConfig);
    in(_animationConfig);
    in(_soundManager);
}

void ButtonContextVFXServiceNarrow::FollowEvents() {
    FollowEvent<ExtraWordFoundAnimationEvent>(this,
                                              TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnExtraWordFoundAnimation));
    FollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnExtraWordFoundAgain));
    FollowEvent<CoinGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnCoinGained));
}

// Each call undoes one in FollowEvents and must name the same event and method; the two lists have
// to change together.
void ButtonContextVFXServiceNarrow::UnfollowEvents() {
    UnfollowEvent<ExtraWordFoundAnimationEvent>(
        this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnExtraWordFoundAnimation));
    UnfollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnExtraWordFoundAgain));
    UnfollowEvent<CoinGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceNarrow::OnCoinGained));
}

void ButtonContextVFXServiceNarrow::OnExtraWordFoundAnimation(const ExtraWordFoundAnimationEvent& event) {
    // Copied so that the callback holds the sound manager and not this service.
    SoundManager* sound = _soundManager;
    // The cast gives null when the view is not an IconButtonView. The reference is tested at the
    // orb's hit, not here, so a missing icon drops the sprite steps and leaves the sound.
    Platform::Engine::ObjectRef<IconButtonView> icon(dynamic_cast<IconButtonView*>(_extraWordsButtonController->GetView()));
    StartExtraWordOrbFlight(event, *_extraWordsButtonController, *_vfxConfig, *_animationConfig,
                            Action::Entry::FromCallable(
                                [sound, icon] {
                                    sound->PlayExtraWordStones();
                                    // The identity curve keeps the progress even: a t of 0.5 stays
                                    // 0.5.
                                    if (icon) icon.Get()->AnimateButton(ICON_ANIMATION_SECONDS, [](float t) { return t; });
                                },
                                "PlayExtraWordStones"));
}

void ButtonContextVFXServiceNarrow::OnExtraWordFoundAgain(const ExtraWordFoundAgainEvent& /*event*/) {
    _extraWordsButtonController->ExtraWordsButtonShakeAnimation();
}

void ButtonContextVFXServiceNarrow::OnCoinGained(const CoinGainedEvent& event) {
    _soundManager->PlayEntryOrOverlay();
    // The orb starts at the event's button and ends at the coin; event.OnComplete goes into the
    // model, so this handler does not run it itself.
    auto model = RewardOrbModel(_vfxConfig->GameplayCoinOrbVFXController(), event.extraWordButtonRectTransform,
                                _coinHolderController->CoinRt(), *_vfxConfig, *_animationConfig, _soundManager,
                                _hintOrbConstants, event.OnComplete);
    HintAnimation().AnimateCoinGainedWithOrb(model);
}

}  // namespace Game
