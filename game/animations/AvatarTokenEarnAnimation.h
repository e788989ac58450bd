#pragma once

#include <vector>

#include "game/animations/AvatarTokenEarnAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The token-earn animation of the mini-game button. When built, the card moves 2 world units right
// (pixels of the screen canvas) of where the button made it and starts 15 below its place with its card at 0.8 and its text at
// half size 3 below, all transparent; the halo (AnimateHaloVFX) spins over the icon. The card rises
// into place over 0.5 s along the appear preset's ease while glow (to 0.75) and card fade in over
// 0.35 s and the card grows to 1.1; from 0.15 s the text fades in and grows to full size as it rises
// to 2; from 0.65 s text and glow fade; at 0.7 s the card shrinks to half and flies to 5 right of
// the target over 0.25 s along the flight curve; just before 0.85 s card and text fade out. Just
// before 1 s the button's arrival step starts on its own: the glow flares to 0.75 and 1.25 times
// its size and fades 0.5 s later, the target swells to 1.1 and back, and icon and border flash white
// and back (the border ending in the icon's colour). At 1.15 s the callback runs and the card is
// destroyed (the card goes too when the animation is killed). Every request is recorded while
// AnimationRecording is on, for tests.
//
// The halo, which runs on its own (its sequence is not kept): a copy of the template under the target's parent, sorted by the model's sort data and
// shown, its first two particle systems played; it turns to −270 degrees over 1.5 s (InOutSine)
// and is destroyed then. System 0 grows to 2.5 over 0.75 s and shrinks to 0.5 from 0.8 s (0.3 s);
// system 1 grows to 2 over 0.75 s while, from 0.3 s, a shrink to 0 over 0.3 s writes the same scale:
// the two overlap as they were made, the tween layer updating the growth first, so that the shrink
// shows from 0.3 to 0.6 s and the growth's last 0.15 s then take it to 2.
class AvatarTokenEarnAnimation {
public:
    AvatarTokenEarnAnimation() = delete;

    static constexpr float END_SECONDS = 1.15f;
    // The arrival and the fade-out stand one unit in the last place below 1 and 0.85 s, as stored
    // (written out, so that they are constants and no code runs at load time for them).
    static constexpr float ARRIVAL_AT = 0x1.fffffep-1f;    // std::nextafter(1.0f, 0.0f)
    static constexpr float FADE_OUT_AT = 0x1.b33332p-1f;   // std::nextafter(0.85f, 0.0f)
    static constexpr float CARD_SHIFT = 2;       // world units right
    static constexpr float HALO_SECONDS = 1.5f;
    static constexpr float FLIGHT_AT = 0.7f;
    static constexpr float FLIGHT_SECONDS = 0.25f;

    static Platform::Tween::Sequence AnimateAvatarTokenEarn(const AvatarTokenEarnAnimationModel& model);
    static Platform::Tween::Sequence AnimateHaloVFX(const AvatarTokenEarnAnimationModel& model);

    static std::vector<AvatarTokenEarnAnimationModel>& Requests() {
        static std::vector<AvatarTokenEarnAnimationModel> requests;
        return requests;
    }
    static void Reset() { Requests().clear(); }
};

}  // namespace Game
