#pragma once

#include "framework/events/Event.h"

namespace Game {

// The set-start step of the game scene has ended. Sent by SetStartAnimationController; followed by
// ArenaEntrancePopupViewController, DailyLogicController (after all others), GameLogicController
// (after all others) and RateUsPopupViewController. Registered by the game scene.
struct SetStartAnimationFinishedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
