/*
 * Builds the music player's two fades over one canvas group; each call returns a sequence, and the
 * model's callbacks are used by the closing alone.
 */
#include "game/animations/MusicPlayerPopupAnimation.h"

#include "game/animations/ExplorePopupAnimation.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence MusicPlayerPopupAnimation::AnimateMusicPlayerPopupOpening(const MusicPlayerPopupAnimationModel& model) {
    // Set during the call, so the player is already invisible before the fade's first step.
    if (model.canvasGroup != nullptr) model.canvasGroup->SetAlpha(0);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(ExplorePopupAnimation::FadeGroup(model.canvasGroup, 1, FADE_SECONDS));
    return sequence;
}

Platform::Tween::Sequence MusicPlayerPopupAnimation::AnimateMusicPlayerPopupClosing(const MusicPlayerPopupAnimationModel& model) {
    if (model.onStart) model.onStart();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(ExplorePopupAnimation::FadeGroup(model.canvasGroup, 0, FADE_SECONDS));
    // Appended behind the fade, so it runs only if the sequence gets that far.
    if (model.onComplete) sequence.AppendCallback(model.onComplete);
    return sequence;
}

}  // namespace Game
