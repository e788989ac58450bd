#pragma once

#include "framework/events/Event.h"

namespace Game {

struct Word;

// A board word spelled again after it was found. Sent by DailyWordController, GameWordController
// and TutorialLevelWordController (to come); followed by PreviewController. Registered by the game
// scene and by the tutorial-level scene: separate channels, each service reaching the nearest one
// up its own context chain.
struct SameWordFoundEvent : Lanmere::Tandrel::Event {
    ::Game::Word* Word = nullptr;   // the board word found before; owned by the level
};

}  // namespace Game
