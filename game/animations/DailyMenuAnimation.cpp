/*
 * Builds the popup's fade-in: two groups jump to full alpha at the call, the others fade inside
 * the returned sequence, and null groups are left out.
 */
#include "game/animations/DailyMenuAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence DailyMenuAnimation::AnimateDailyMenuOpening(const DailyMenuAnimationModel& model) {
    if (AnimationRecording::IsOn()) calls.emplace_back(model.bottomAreaDelay ? "menu opening delayed" : "menu opening");
    for (Platform::Engine::CanvasGroup* group : {model.popupCanvasGroup, model.popupInterfaceCanvasGroup}) {
        if (group != nullptr) group->SetAlpha(1);
    }
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // The zero-length interval gives the Join calls an entry at time 0 to start with, whichever
    // groups are null.
    sequence.AppendInterval(0);
    for (Platform::Engine::CanvasGroup* group : {model.topAreaCanvasGroup, model.backButtonCanvasGroup}) {
        if (group != nullptr) sequence.Join(PresentationTweens::GroupAlpha(group, 1, FADE_SECONDS));
    }
    if (model.bottomAreaCanvasGroup != nullptr) {
        // Insert takes an absolute time: with the delay this fade runs from 0.25 s to 0.75 s,
        // otherwise from 0 to 0.5 s.
        sequence.Insert(model.bottomAreaDelay ? BOTTOM_DELAY : 0,
                        PresentationTweens::GroupAlpha(model.bottomAreaCanvasGroup, 1, FADE_SECONDS));
    }
    return sequence;
}

}  // namespace Game
