#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// The wheel letters were shuffled. Sent by WheelView; followed by ShuffleTutorialController and
// UserActionLogger. Registered by the game scene and by the tutorial-level scene: separate
// channels, each service reaching the nearest one up its own context chain.
struct ShuffleUsedEvent : Lanmere::Tandrel::Event {
    std::string LetterOrder;   // the wheel letters in their new order
};

}  // namespace Game
