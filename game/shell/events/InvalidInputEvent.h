#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An input too short to be judged. Sent by DailyWordController, GameWordController and
// TutorialLevelWordController (to come); followed by HintIdleAnimationController,
// HintTutorialController (to come), PreviewController and UserActionLogger. Registered by the game
// scene and by the tutorial-level scene: separate channels, each service reaching the nearest one
// up its own context chain.
struct InvalidInputEvent : Lanmere::Tandrel::Event {
    std::string Value;   // the input that is no word (too short)
};

}  // namespace Game
