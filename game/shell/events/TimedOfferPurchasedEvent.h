#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by TimedOfferService; followed by MenuButtonConnector. Registered app-wide.
struct TimedOfferPurchasedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
