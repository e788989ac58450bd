#pragma once

#include "framework/events/Event.h"

namespace Game {

// The board of the level is built. Sent by BaseBoardCreator; followed by
// ButtonContextAnimationScript and GameBoardController. Registered by the game scene and
// by the tutorial-level scene: separate channels, each service reaching the nearest one up its own
// context chain.
struct BoardCreatedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
