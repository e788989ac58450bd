#pragma once

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct OfferPopupOpenEvent : Lanmere::Tandrel::Event {
    bool IsUserPrompted = false;   // opened by the player rather than by the game
};

}  // namespace Game
