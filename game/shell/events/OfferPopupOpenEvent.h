#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by CoinHolderViewController (to come), DailyEndgameViewController, HintController,
// MultipleHintController and OfferService; followed by OfferPopupViewController, OfferService and
// UserActionLogger. Registered app-wide.
struct OfferPopupOpenEvent : Lanmere::Tandrel::Event {
    bool IsUserPrompted = false;   // opened by the player rather than by the game
};

}  // namespace Game
