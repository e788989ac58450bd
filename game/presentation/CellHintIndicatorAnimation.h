#pragma once

#include <memory>

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/HintIndicatorAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The small two-circle mark of a board cell holding a free hint: it grows in half a second after its
// appearance starts (over 1 s, with the preset's ease), flashes white and back, and fades out with
// the level. Main thread only.
class CellHintIndicatorAnimation : public BaseUIAnimation {
public:
    HintIndicatorAnimationModel* hintIndicatorAnimationModel() const {
        return dynamic_cast<HintIndicatorAnimationModel*>(_model.get());
    }

    Platform::Tween::Sequence AnimateHintIndicatorAppear(std::shared_ptr<HintIndicatorAnimationModel> model);
    // Both circles to white and back, 0.15 s apart; each circle returns to the colour it had when
    // the flash was built.
    Platform::Tween::Sequence AnimateHintIndicatorIdle(std::shared_ptr<HintIndicatorAnimationModel> model);
    Platform::Tween::Sequence AnimateHintIndicatorDisappear(std::shared_ptr<HintIndicatorAnimationModel> model);
    static void HintIndicatorAppearOnStartCallback(const HintIndicatorAnimationModel& model);
};

}  // namespace Game
