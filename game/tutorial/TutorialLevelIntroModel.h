#pragma once

#include <functional>

namespace Game {

// What the intro controller hands its view: the start-game step (the intro's end), the fog step
// (its middle) and the controller's close (a skip).
struct TutorialLevelIntroModel {
    std::function<void()> onAnimationComplete;
    std::function<void()> onMidCallback;
    std::function<void()> onSkip;
};

}  // namespace Game
