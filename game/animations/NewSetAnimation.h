// Stand-in: plays the new set's title animation: the location and slogan, the logo with its sound, the shadow, the tap text and its pulse (comes with the feature animations)
#pragma once

#include "game/animations/NewSetAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// Stand-in of the new set's title animation, as far as the set-start view uses it: the view's group
// fades in over 0.5 s with the bottom shadow (and, on the first set, the logo, whose sound plays at
// once); the title and, from 0.25 s, the subtitle each rise 10 units into place while they fade in
// (the text ease preset's duration and ease, 0.5 s OutCubic without one); the tap text fades in from
// 0.5 s; the titles hold 2 s (6 s with the alternative slogan) after the subtitle is in and fade out
// over 0.5 s, which ends the sequence. Each call is counted. The logo's and the tap pulse's own
// motion come with the feature animations. The sequence writes nothing once its parts are gone.
class NewSetAnimation {
public:
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float TITLE_RISE = 10.0f;
    static constexpr float SUBTITLE_AT = 0.25f;
    static constexpr float TAP_TEXT_AT = 0.5f;
    static constexpr float HOLD = 2.0f;
    static constexpr float ALTERNATIVE_SLOGAN_HOLD = 6.0f;
    static constexpr float FADE_OUT_DURATION = 0.5f;

    NewSetAnimation() = delete;

    static Platform::Tween::Sequence AnimateNewSetTitleAnimation(const NewSetAnimationModel& model);
    // When the sequence of `model` ends.
    static float Duration(const NewSetAnimationModel& model);

    static int& Calls() {
        static int calls = 0;
        return calls;
    }
};

}  // namespace Game
