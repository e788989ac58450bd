#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by EndGameViewController; followed by EndgameVFXService. Registered by the game scene and by
// the tutorial-level scene: separate channels, each service reaching the nearest one up its own
// context chain.
struct PortalCompletedAnimationSkippedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
