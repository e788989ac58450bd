/*
 * Plays the orb steps as bare timings: each method moves the camera during the call, then returns
 * a sequence made of one interval and one closing callback. The camera therefore moves even if the
 * caller drops the sequence, while the haptic depends on the sequence being played to its end. The
 * methods share nothing but the `calls` log.
 */
#include "game/animations/DailyPuzzleOrbAnimation.h"

#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/AnimationRecording.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence DailyPuzzleOrbAnimation::AnimateDailyPuzzleProgressOrb(const DailyPuzzleOrbAnimationModel& model) {
    if (AnimationRecording::IsOn()) calls.emplace_back("progress orb");
    if (model.cameraAction) model.cameraAction();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(PROGRESS_SECONDS);
    // The haptic is copied into the callback, because the model is only a reference and may be
    // gone when the interval ends.
    sequence.AppendCallback([haptic = model.hapticAction] { Lanmere::Tandrel::Tools::SafeInvoke(haptic); });
    return sequence;
}

Platform::Tween::Sequence DailyPuzzleOrbAnimation::AnimateDailyPuzzleCardClaimOrb(const DailyPuzzleOrbAnimationModel& model,
                                                                                 DailyPuzzleOrbAnimationModel::Action claimOrbSound,
                                                                                 DailyPuzzleOrbAnimationModel::Action cardAppearSound) {
    if (AnimationRecording::IsOn()) calls.emplace_back("card orb");
    if (model.cameraAction) model.cameraAction();
    // The orb sound belongs to the call itself, before any sequence exists; only the appear action
    // waits.
    Lanmere::Tandrel::Tools::SafeInvoke(claimOrbSound);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(CARD_APPEAR_SECONDS);
    sequence.AppendCallback([appear = std::move(cardAppearSound), haptic = model.hapticAction] {
        // Both run in the same callback, the haptic ahead of the card's appearance.
        Lanmere::Tandrel::Tools::SafeInvoke(haptic);
        Lanmere::Tandrel::Tools::SafeInvoke(appear);
    });
    return sequence;
}

Platform::Tween::Sequence DailyPuzzleOrbAnimation::AnimateDailyPuzzleCardCollect(const DailyPuzzleOrbAnimationModel& model) {
    if (AnimationRecording::IsOn()) calls.emplace_back("card collect");
    if (model.cameraAction) model.cameraAction();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(COLLECT_SECONDS);
    sequence.AppendCallback([haptic = model.hapticAction] { Lanmere::Tandrel::Tools::SafeInvoke(haptic); });
    return sequence;
}

}  // namespace Game
