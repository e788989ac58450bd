#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/tutorial/TutorialData.h"
#include "platform/engine/math/Vector3.h"

namespace Game {

// What the swipe tutorial hands its view for a stage: the world positions of the letter tiles the
// hand visits, the two stages' panel texts and the two sounds the animation plays.
struct SwipeTutorialData : GestureTutorialData {
    std::vector<Platform::Engine::Vector3> swipePath;
    std::string firstStageText;
    std::string secondStageText;
    std::function<void()> introSweepSoundAction;
    std::function<void()> entrySoundAction;
};

}  // namespace Game
