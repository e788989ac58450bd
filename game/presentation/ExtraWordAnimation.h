#pragma once

#include <memory>

#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/ExtraWordAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// An extra word's flight: a glowing orb leaves half a unit above the word preview, bends into the
// centre of the extra-words button growing from nothing, and at the hit the sound plays, the orb
// goes, a burst plays on the button and its icon flashes white for 0.2 s and returns to its colour
// over 0.55 s. The effect services make one per extra word and own the returned sequence; several
// may fly at once. Main thread only.
class ExtraWordAnimation : public BaseGameplayAnimation {
public:
    static constexpr float ORB_TRAIL_WIDTH = 0.4f;
    static constexpr float ORB_CORE_SCALE = 40.0f;

    // The current model seen as an extra-word model, or nothing.
    ExtraWordAnimationModel* extraWordAnimationModel() const {
        return dynamic_cast<ExtraWordAnimationModel*>(_model.get());
    }

    // One cycle on a linear timeline; the orb is made (hidden) when it is built.
    Platform::Tween::Sequence AnimateExtraWordAnimation(std::shared_ptr<ExtraWordAnimationModel> model);
    // The model's start callback, then the button's pivot to its centre, keeping it where it is.
    void ExtraWordAnimationOnStartCallback();
};

}  // namespace Game
