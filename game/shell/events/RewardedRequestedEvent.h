#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by AdController; no service follows it. Registered app-wide.
struct RewardedRequestedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
