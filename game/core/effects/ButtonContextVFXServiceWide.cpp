/*
 * Drives the badge effects of the two booster buttons and the orb of a won hint. The badge
 * handlers collect a button's parts through BadgeModel and pass them to the hint button's
 * controller, which animates the badges of both buttons; the won hint goes through a reward orb
 * model instead. The count change and the orb answer separate events, and neither handler waits
 * for the other.
 */
#include "game/core/effects/ButtonContextVFXServiceWide.h"

#include <memory>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/animations/HintButtonShineAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/HintAnimationModel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/HintGainedEvent.h"
#include "game/shell/events/HintRanOutEvent.h"
#include "game/shell/events/MultipleHintRanOutEvent.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "platform/tween/Sequence.h"

namespace Game {

void ButtonContextVFXServiceWide::Inject(Lanmere::Tandrel::Injector& in) {
    in(_hintButtonController);
    in(_multipleHintButtonController);
    in(_vfxConfig);
    in(_animationConfig);
    in(_soundManager);
}

void ButtonContextVFXServiceWide::FollowEvents() {
    FollowEvent<ConsumableItemChangedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnConsumableItemChanged));
    FollowEvent<HintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintRanOut));
    FollowEvent<MultipleHintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnMultipleHintRanOut));
    FollowEvent<HintGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintGained));
}

// Has to list the same four event and method pairs as FollowEvents, or a listener is left
// registered.
void ButtonContextVFXServiceWide::UnfollowEvents() {
    UnfollowEvent<ConsumableItemChangedEvent>(this,
                                              TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnConsumableItemChanged));
    UnfollowEvent<HintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintRanOut));
    UnfollowEvent<MultipleHintRanOutEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnMultipleHintRanOut));
    UnfollowEvent<HintGainedEvent>(this, TANDREL_LISTENER(this, &ButtonContextVFXServiceWide::OnHintGained));
}

// Reads the parts from the given button at the time of the call, so the same code serves both
// boosters; the pulse particle and the preset come from the shared catalogues and are the same for
// either.
ButtonAnimationModel ButtonContextVFXServiceWide::BadgeModel(const BoosterButtonController& button,
                                                             std::string previousText) const {
    ButtonAnimationModel model;
    model.buttonRt = button.ViewRectTransform();
    model.badgeRt = button.BadgeBackgroundRectTransform();
    model.badgeTextRt = button.TextRectTransform();
    model.badgeText = button.BadgeText();
    model.badgeImage = button.BadgeImage();
    model.badgeIcon = button.BadgeIcon();
    model.buttonPulseParticle = _vfxConfig->hintButtonNotificationPulseVFXController;
    model.badgeCountInAnimationPreset = _animationConfig->emphasizedAppearAnimation;
    model.previousBadgeText = std::move(previousText);
    return model;
}

void ButtonContextVFXServiceWide::OnConsumableItemChanged(const ConsumableItemChangedEvent& event) {
    // Spent hints and unchanged counts stop here: 3 to 5 gives 2 and goes on, 5 to 4 gives -1 and
    // 4 to 4 gives 0.
    if (event.Item != HINT_ITEM || event.Final - event.InitialValue < 1) return;
    // Stays at its defaults when the controller has no view, and the badge animation is still
    // started.
    HintButtonShineAnimationModel shine;
    if (const BaseHintButtonView* view = _hintButtonController->HintView()) shine = view->ShineModel();
    // The model carries the old count as text: a rise from 3 to 5 passes 3, and the new count is
    // not handed over here.
    _hintButtonController->OpenHintBadgeAnimation(BadgeModel(*_hintButtonController, std::to_string(event.InitialValue)),
                                                  shine, static_cast<int>(event.Reason));
}

void ButtonContextVFXServiceWide::OnHintRanOut(const HintRanOutEvent& /*event*/) {
    // The previous text is left empty, as this is a change of state and not of count.
    _hintButtonController->BadgeStateChangeAnimation(BadgeModel(*_hintButtonController, {}));
}

void ButtonContextVFXServiceWide::OnMultipleHintRanOut(const MultipleHintRanOutEvent& /*event*/) {
    // The badge animation works on the parts its model names: these are the multiple-hint button's.
    _hintButtonController->BadgeStateChangeAnimation(BadgeModel(*_multipleHintButtonController, {}));
}

void ButtonContextVFXServiceWide::OnHintGained(const HintGainedEvent& event) {
    _soundManager->PlayEntryOrOverlay();
    // The orb's target is the badge background, the same rectangle BadgeModel takes for the hint
    // button, and the completion travels inside the model.
    auto model = RewardOrbModel(_vfxConfig->GameplayHintOrbVFXController(), event.extraWordButtonRectTransform,
                                _hintButtonController->BadgeBackgroundRectTransform(), *_vfxConfig, *_animationConfig, _soundManager,
                                _hintOrbConstants, event.OnComplete);
    HintAnimation().AnimateHintGainedWithOrb(model);
}

}  // namespace Game
