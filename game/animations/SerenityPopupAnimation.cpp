/*
 * Clears the controls' group while building, then returns a one-step sequence whose fade to full
 * alpha is made by the explore popup's helper and lasts OPENING_SECONDS.
 */
#include "game/animations/SerenityPopupAnimation.h"

#include "game/animations/ExplorePopupAnimation.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence SerenityPopupAnimation::AnimateSerenityPopupOpening(const SerenityPopupAnimationModel& model) {
    if (model.controls != nullptr) model.controls->SetAlpha(0);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(ExplorePopupAnimation::FadeGroup(model.controls, 1, OPENING_SECONDS));
    return sequence;
}

}  // namespace Game
