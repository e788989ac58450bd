/*
 * Adds the icon group's fade to the sequence of the offer panel's opening, so both share one
 * timeline.
 */
#include "game/animations/NoAdV2PopupAnimation.h"

#include "game/animations/OfferPanelAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence NoAdV2PopupAnimation::AnimateNoAdV2PopupIn(const NoAdV2PopupAnimationModel& model) {
    ++Openings();
    Platform::Tween::Sequence sequence = OfferPanelAnimation::AnimateOfferPanelIn(model);
    if (model.iconGroup != nullptr) {
        // Cleared at the call to stay hidden until 0.2 s; the fade ends at 0.6 s.
        model.iconGroup->SetAlpha(0);
        sequence.Insert(ICONS_AT, PresentationTweens::GroupAlpha(model.iconGroup, 1, ICONS_SECONDS));
    }
    return sequence;
}

}  // namespace Game
