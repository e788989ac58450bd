// Stand-in: rises, shines and flies a "+N" token card into the mini-game button (comes with the feature animations)
#pragma once

#include <vector>

#include "game/animations/AvatarTokenEarnAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// Stand-in of the token-earn animation. The card starts 15 below its place with its card at 0.8 and
// its text at half size 3 below, all transparent, and the halo effect lights on the icon; the card
// rises into place over 0.5 s along the appear preset's ease while glow (to 0.75) and card fade in
// over 0.35 s and the card grows to 1.1; from 0.15 s the text fades in and grows to full size;
// from 0.65 s text and glow fade; at 0.7 s the card shrinks to half and flies to 5 right of the
// target over 0.25 s along the flight curve; at 0.85 s it fades out; at 1 s the target swells to
// 1.1 and back while icon and border flash white and back; at 1.15 s the callback runs and the card
// and the halo are destroyed (the halo, and the card, go too when the animation is killed).
// Every request is recorded while AnimationRecording is on, for tests.
class AvatarTokenEarnAnimation {
public:
    AvatarTokenEarnAnimation() = delete;

    static constexpr float END_SECONDS = 1.15f;
    static constexpr float ARRIVAL_AT = 1.0f;
    static constexpr float FLIGHT_AT = 0.7f;
    static constexpr float FLIGHT_SECONDS = 0.25f;

    static Platform::Tween::Sequence AnimateAvatarTokenEarn(const AvatarTokenEarnAnimationModel& model);

    static std::vector<AvatarTokenEarnAnimationModel>& Requests() {
        static std::vector<AvatarTokenEarnAnimationModel> requests;
        return requests;
    }
    static void Reset() { Requests().clear(); }
};

}  // namespace Game
