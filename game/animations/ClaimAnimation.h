// Stand-in: plays the claim popups' appear sequence with its glows, particles, staggered texts and tap pulse (comes with the screen animations)
#pragma once

namespace Platform::Tween { class Sequence; }

namespace Game {

struct ClaimAnimationModel;

// Stand-in of the claim popups' appear sequence, a plain fade-in so that the popup shows: the open
// sound plays at once, and the texts and the overlay glow (each set to alpha 0 first) fade in to
// their own alpha over FADE_IN_DURATION. The returned sequence belongs to the caller and stops
// writing once the popup's rectangle is gone. The glows, particles, staggered texts and the tap
// pulse come with the screen animations.
class ClaimAnimation {
public:
    static constexpr float FADE_IN_DURATION = 0.3f;

    Platform::Tween::Sequence AnimateClaim(const ClaimAnimationModel& model);
};

}  // namespace Game
