#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by CoinHolderViewController (to come) and DailyGiftPopupViewController; followed by
// AnimationInventory. Registered app-wide.
struct ConsumableItemVisuallyUpdatedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
