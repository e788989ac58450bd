#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// An extra word spelled again after it was found. Sent by DailyWordController, GameWordController
// and TutorialLevelWordController (to come); followed by ButtonContextVFXServiceNarrow,
// PreviewController and TutorialButtonContextVFXService. Registered by the game scene and
// by the tutorial-level scene: separate channels, each service reaching the nearest one up its own
// context chain.
struct ExtraWordFoundAgainEvent : Lanmere::Tandrel::Event {
    std::string Value;   // the extra word found once more
};

}  // namespace Game
