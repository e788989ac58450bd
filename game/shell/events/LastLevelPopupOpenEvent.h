#pragma once

#include "framework/events/Event.h"

namespace Game {

// No service sends it; followed by LastLevelPopupViewController. Registered by the menu scene and
// by the game scene: separate channels, each service reaching the nearest one up its own context
// chain.
struct LastLevelPopupOpenEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
