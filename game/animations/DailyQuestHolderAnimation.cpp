/*
 * Scales the front icon's rectangle up and then back in two appended tweens, 0.6 seconds in all,
 * and hands the sequence to the caller.
 */
#include "game/animations/DailyQuestHolderAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence DailyQuestHolderAnimation::AnimateDailyQuestHolderProgress(const DailyQuestHolderAnimationModel& model) {
    // Recorded before the icon is looked up, so a model without an icon is noted too.
    if (AnimationRecording::IsOn()) Progresses().push_back(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // Null when the icon is missing or has no RectTransform; the returned sequence then holds no
    // tweens.
    auto* icon = model.frontIcon != nullptr ? model.frontIcon->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
    if (icon != nullptr) {
        sequence.Append(PresentationTweens::UniformScale(icon, PULSE_SCALE, PULSE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
        sequence.Append(PresentationTweens::UniformScale(icon, 1, PULSE_SECONDS).SetEase(Platform::Tween::Ease::InSine));
    }
    return sequence;
}

}  // namespace Game
