#pragma once

#include <string>

#include "game/tutorial/TutorialPlacementData.h"

namespace Game {

// What a tutorial controller hands its view controller for one play: the panel's text key, the
// highlight order and the panel's placement. Built fresh for each play.
struct TutorialData {
    virtual ~TutorialData() = default;

    std::string tutorialTextKey;
    int canvasOrder = 0;
    TutorialPlacementData placementData;
};

// The data of the tutorials that teach a gesture; it adds nothing.
struct GestureTutorialData : TutorialData {};

}  // namespace Game
