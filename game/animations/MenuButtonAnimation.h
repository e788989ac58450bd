#pragma once

#include <vector>

#include "game/animations/PlayButtonAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The rounded play buttons' appear pulse. A copy of the button's shape behind it (the pulse
// image), in the button image's colour or the model's colour, takes the button image's corner
// scale, shows at once, swells by 40 on each axis and its corner scale goes to 1.1 over 1.25 s
// along the scale-in preset's curve (its named ease without one), and fades out over 1 s from
// 0.25 s on; the pulse ends 1.26 s after the delay, transparent, at its end size. With `setInitialSize` the pulse rectangle first
// stretches over its parent. The size is read when the pulse is built. Every request is recorded
// while AnimationRecording is on, for tests.
class MenuButtonAnimation {
public:
    MenuButtonAnimation() = delete;

    static constexpr float PULSE_GROWTH = 40;
    static constexpr float PULSE_SECONDS = 1.25f;
    static constexpr float PULSE_SHOW_SECONDS = 0.01f;
    static constexpr float PULSE_FADE_DELAY = 0.25f;
    static constexpr float PULSE_FADE_SECONDS = 1.0f;
    static constexpr float PULSE_END_CORNER_SCALE = 1.1f;

    struct Request {
        PlayButtonAnimationModel model;
        bool customColor = false;
        float delay = 0;
        bool setInitialSize = false;
    };

    // A wait of `delay` seconds, then the pulse.
    static Platform::Tween::Sequence AnimateButtonAppear(const PlayButtonAnimationModel& model, bool customColor,
                                                         float delay, bool setInitialSize);
    static Platform::Tween::Sequence AnimateButtonPulse(const PlayButtonAnimationModel& model, bool customColor,
                                                        bool setInitialSize);

    static std::vector<Request>& Requests() {
        static std::vector<Request> requests;
        return requests;
    }
    static void Reset() { Requests().clear(); }
};

}  // namespace Game
