#pragma once

#include "framework/events/Event.h"

namespace Game {

// No service sends or follows it; it exists because installers register it. Registered by the game
// scene.
struct HintRewardedClickedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
