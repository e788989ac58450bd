#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by InGameRewardedButtonController; followed by RewardedPopupViewController.
// Registered app-wide.
struct RewardedAdPopupOpenedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
