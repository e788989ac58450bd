#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// Sent by TutorialLevelLogicController; followed by SwipeTutorialController. Registered
// by the tutorial-level scene.
struct SwipeTutorialEvent : Lanmere::Tandrel::Event {
    std::string FirstWord;    // the first word to swipe
    std::string SecondWord;   // the second word to swipe
};

}  // namespace Game
