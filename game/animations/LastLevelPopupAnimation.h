// Stand-in: plays the information popup's emphasised appearance (comes with the screen animations)
#pragma once

namespace Platform::Tween { class Sequence; }

namespace Game {

struct LastLevelPopupAnimationModel;

// Stand-in of the information popup's emphasised appearance: it moves nothing here and returns a
// sequence as long as the model's in-preset, so that callers can wait for it. The appearance itself
// comes with the screen animations.
class LastLevelPopupAnimation {
public:
    Platform::Tween::Sequence PlayAnimation(const LastLevelPopupAnimationModel& model);
};

}  // namespace Game
