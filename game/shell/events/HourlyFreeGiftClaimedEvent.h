#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyGiftPopupViewController; followed by MenuButtonConnector. Registered app-wide.
struct HourlyFreeGiftClaimedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
