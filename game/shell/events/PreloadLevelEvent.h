#pragma once

#include "framework/events/Event.h"

namespace Game {

// Asks the level logic to load the level and board ahead of the set-start step. Sent by
// DailyTransitionHelper (to come) and SetStartAnimationController; followed by
// BaseGameLogicController. Registered app-wide.
struct PreloadLevelEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
