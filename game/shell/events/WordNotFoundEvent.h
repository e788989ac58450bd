#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An input of three letters or more that is neither a board word nor an accepted extra word. Sent
// by DailyWordController, GameWordController and TutorialLevelWordController (to come); followed by
// HintIdleAnimationController, HintTutorialController (to come), PreviewController,
// TileRewardedController, UserActionLogger and WheelController. Registered by the game scene and by
// the tutorial-level scene: separate channels, each service reaching the nearest one up its own
// context chain.
struct WordNotFoundEvent : Lanmere::Tandrel::Event {
    std::string Value;                 // the rejected input
    bool NoThreeLetterExtra = false;   // a three-letter extra word the level does not accept
};

}  // namespace Game
