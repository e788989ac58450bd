#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by BaseGameLogicController and ButtonContextAnimationScript; followed by
// GameplayButtonConnectorNarrow, GameplayButtonConnectorWide, TouchController,
// TutorialButtonConnector and WheelController. Registered by the game scene and by the
// tutorial-level scene: separate channels, each service reaching the nearest one up its own context
// chain.
struct SetGameButtonStatusEvent : Lanmere::Tandrel::Event {
    bool IsEnabled = false;   // the game buttons take input
};

}  // namespace Game
